/*
 * Loads the installed Bulgarian Hunspell and thesaurus files and prints the paradigms of the words
 * named in the DUMP environment variable. initTestCase fills both sources and sorts the word list
 * into entries with affix flags and entries without. For each word, shown expands the flags, looks
 * for paradigms and joins their descriptions into one line.
 */
#include "bulgariangrammar.h"
#include "bulgarianirregulars.h"
#include "contentmodel.h"
#include "hunspellsource.h"
#include "thesaurussource.h"

#include <QFile>
#include <QSet>
#include <QtTest>

// The Bulgarian paradigms as a learner reads them, over the installed hunspell-bg and
// mythes-bg (both are needed to build the content database).
class TestBulgarianGrammar : public QObject
{
    Q_OBJECT

    HunspellSource hunspell;
    ThesaurusSource thesaurus;
    // Affix flags by word. When a word is listed twice with flags, the later line replaces the
    // earlier.
    QHash<QString, QString> flagsOf;
    // Entries without flags. They expand to nothing, but they can confirm a form of another lemma.
    QSet<QString> loneWords;
    bool loaded = false;

    // A file that cannot be opened reads as empty text, which initTestCase takes as not installed.
    static QString readText(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // What the content build shows for a lemma, every section, "||" between sections.
    QString shown(const QString &lemma) const
    {
        // A lemma that is not in the table gives empty flags and is treated like a flagless entry.
        const QString flags = flagsOf.value(lemma);
        const QStringList forms = flags.isEmpty() ? QStringList() : hunspell.expand(lemma, flags);
        const QSet<QString> own(forms.begin(), forms.end());
        // A form counts when it is the lemma, one of its own expansions or a flagless entry. The
        // lambda refers to locals, so it must not be kept beyond this call.
        const FormTest confirmed = [&](const QString &form) {
            return form == lemma || own.contains(form) || loneWords.contains(form);
        };
        // A flagless verb on a root of our table takes the root's paradigm, as in the build.
        QList<BulgarianParadigm> found;
        // A lemma with irregular entries of its own skips this step, and an empty result here also
        // falls through to the general search below.
        if (flags.isEmpty() && findBulgarianIrregulars(lemma).isEmpty()) {
            const BulgarianParadigm prefixed = prefixedParadigm(lemma);
            if (!prefixed.isEmpty())
                found.append(prefixed);
        }
        if (found.isEmpty())
            found =
                HunspellSource::paradigms(lemma, forms, thesaurus.partsOfSpeech(lemma), confirmed);
        QStringList described;
        for (const BulgarianParadigm &paradigm : found)
            described.append(paradigm.partOfSpeech + QLatin1Char(' ') + paradigm.describe());
        return described.join(QLatin1String(" || "));
    }

private slots:
    void initTestCase()
    {
        const QString aff = readText(QStringLiteral("/usr/share/hunspell/bg_BG.aff"));
        const QString dic = readText(QStringLiteral("/usr/share/hunspell/bg_BG.dic"));
        const QString thes = readText(QStringLiteral("/usr/share/mythes/th_bg_BG_v2.dat"));
        if (aff.isEmpty() || dic.isEmpty() || thes.isEmpty())
            QSKIP("hunspell-bg and mythes-bg are not installed");
        hunspell.addAffixes(aff);
        hunspell.addWords(dic);
        // Leaves out the first line, which names the encoding in a MyThes file.
        thesaurus.addText(thes.section(QLatin1Char('\n'), 1));
        const QStringList lines = dic.split(QLatin1Char('\n'));
        // Starts at 1 because a Hunspell .dic file opens with its word count.
        for (int i = 1; i < lines.size(); ++i) {
            const QString line = lines.at(i).trimmed();
            if (line.isEmpty())
                continue;
            // Splits at the first slash: "abc/XY" gives the word "abc" and the flags "XY".
            if (line.contains(QLatin1Char('/')))
                flagsOf.insert(line.section(QLatin1Char('/'), 0, 0),
                               line.section(QLatin1Char('/'), 1));
            else
                loneWords.insert(line);
        }
        loaded = true;
    }

    // DUMP holds words separated by spaces; when it is unset or empty, nothing is printed.
    void dump()
    {
        for (const QString &w :
             qEnvironmentVariable("DUMP").split(QLatin1Char(' '), Qt::SkipEmptyParts))
            qInfo().noquote() << "ROW" << w << "|" << shown(w);
    }
};

QTEST_GUILESS_MAIN(TestBulgarianGrammar)
#include "tst_bulgariangrammar.moc"
