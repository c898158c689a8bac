/*
 * Turns a stored dictionary id into its translated name through a table that must keep the order
 * of DictionaryId.
 */
#include "dictionaryname.h"

#include <QCoreApplication>

QString dictionaryName(int dictionaryId)
{
    // The macro only marks the texts for extraction; translate looks them up on each call.
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("Dictionary", "English / Bulgarian"),
        QT_TRANSLATE_NOOP("Dictionary", "Bulgarian / English"),
        QT_TRANSLATE_NOOP("Dictionary", "Bulgarian Dictionary"),
        QT_TRANSLATE_NOOP("Dictionary", "Bulgarian Thesaurus"),
        QT_TRANSLATE_NOOP("Dictionary", "English Dictionary"),
    };
    if (dictionaryId < 1 || dictionaryId > 5)
        return QString();
    return QCoreApplication::translate("Dictionary", names[dictionaryId - 1]);
}
