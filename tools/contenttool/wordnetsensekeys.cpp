#include "wordnetsensekeys.h"

#include <QFile>
#include <QList>

namespace {

// A data line's words without the adjective's syntactic marker (any(a): any), lower case.
QString keyWord(const QByteArray &word)
{
    QByteArray plain = word;
    const qsizetype marker = plain.indexOf('(');
    if (marker > 0)
        plain.truncate(marker);
    return QString::fromUtf8(plain).toLower();
}

struct DataLine
{
    int lexFile = 0;
    char type = 0;
    QList<QPair<QString, int>> words; // word, lexical id
    QString headWord;                 // the first word with its marker, lower case
    QByteArray head;                  // a satellite's head synset offset
};

DataLine parseDataLine(const QByteArray &line)
{
    DataLine out;
    const QList<QByteArray> fields = line.split(' ');
    if (fields.size() < 4)
        return out;
    out.lexFile = fields.at(1).toInt();
    out.type = fields.at(2).isEmpty() ? 0 : fields.at(2).at(0);
    bool ok = false;
    const int count = fields.at(3).toInt(&ok, 16);
    qsizetype at = 4;
    for (int i = 0; ok && i < count && at + 1 < fields.size(); ++i, at += 2)
        out.words.append({keyWord(fields.at(at)), fields.at(at + 1).toInt(nullptr, 16)});
    if (count > 0)
        out.headWord = QString::fromUtf8(fields.value(4)).toLower();
    const int pointers = fields.value(at).toInt();
    ++at;
    for (int i = 0; i < pointers && at + 3 < fields.size(); ++i, at += 4) {
        if (fields.at(at) == "&" && out.head.isEmpty())
            out.head = fields.at(at + 1);
    }
    return out;
}

QString twoDigits(int number)
{
    return QString::number(number).rightJustified(2, QLatin1Char('0'));
}

} // namespace

void WordNetSenseKeys::addData(const QByteArray &data, int partOfSpeech)
{
    QHash<QByteArray, DataLine> byOffset;
    QList<QByteArray> order;
    for (const QByteArray &line : data.split('\n')) {
        if (line.isEmpty() || line.startsWith(' '))
            continue;
        const QByteArray offset = line.left(line.indexOf(' '));
        byOffset.insert(offset, parseDataLine(line));
        order.append(offset);
    }
    for (const QByteArray &offset : std::as_const(order)) {
        const DataLine &synset = byOffset[offset];
        const bool satellite = synset.type == 's';
        QString head;
        if (satellite) {
            const DataLine headSynset = byOffset.value(synset.head);
            if (headSynset.words.isEmpty())
                continue;
            // The head keeps its syntactic marker (live%5:00:00:alive(p):01), as WordNet's
            // own keys do.
            head =
                headSynset.headWord + QLatin1Char(':') + twoDigits(headSynset.words.first().second);
        }
        for (const auto &[word, lexId] : synset.words) {
            // lemma%type:file:id:head:head id; a satellite's head is its last two fields.
            const QString key = word + QLatin1Char('%') +
                                QString::number(satellite ? 5 : partOfSpeech) + QLatin1Char(':') +
                                twoDigits(synset.lexFile) + QLatin1Char(':') + twoDigits(lexId) +
                                QLatin1Char(':') + (satellite ? head : QStringLiteral(":"));
            keys.insert(key, 0);
        }
    }
}

void WordNetSenseKeys::addTagCounts(const QByteArray &cntlist)
{
    for (const QByteArray &line : cntlist.split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(' ');
        if (fields.size() < 3)
            continue;
        const QString key = QString::fromUtf8(fields.at(0));
        const int count = fields.at(2).toInt();
        if (!tags.contains(key))
            tagged[key.section(QLatin1Char('%'), 0, 0)].append(key);
        tags[key] += count;
    }
}

QStringList WordNetSenseKeys::taggedKeys(const QString &lemma) const
{
    return tagged.value(QString(lemma).toLower().replace(QLatin1Char(' '), QLatin1Char('_')));
}

WordNetSenseKeys readWordNetSenseKeys(const QString &folder)
{
    WordNetSenseKeys senseKeys;
    const char *const parts[] = {"noun", "verb", "adj", "adv"};
    for (int i = 0; i < 4; ++i) {
        QFile file(folder + QLatin1String("data.") + QLatin1String(parts[i]));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        senseKeys.addData(file.readAll(), i + 1);
    }
    QFile cntlist(folder + QLatin1String("cntlist.rev"));
    if (!cntlist.open(QIODevice::ReadOnly))
        return {};
    senseKeys.addTagCounts(cntlist.readAll());
    return senseKeys;
}
