#include "notebooklists.h"

#include <QDateTime>
#include <QHash>

namespace {

// Folded for matching: case folded, and the marks that decompose off a letter dropped, so that
// "cafe" finds "café" and "ударение" finds "уда́рение".
QString folded(const QString &text)
{
    bool plain = true;
    for (const QChar c : text)
        if (c.unicode() >= 0x80) {
            plain = false;
            break;
        }
    if (plain)
        return text.toCaseFolded();
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            out.append(c);
    return out.toCaseFolded();
}

} // namespace

bool matchesFilter(const QString &word, const QString &translation, const QString &filter)
{
    const QString wanted = folded(filter.trimmed());
    if (wanted.isEmpty())
        return true;
    return folded(word).contains(wanted) || folded(translation).contains(wanted);
}

QList<NotebookRow> wordListRows(const QList<SavedWord> &words, const QString &filter)
{
    QList<NotebookRow> rows;
    rows.reserve(words.size());
    for (const SavedWord &saved : words) {
        const NotebookEntry &entry = saved.entry;
        if (!matchesFilter(entry.word, entry.translation, filter))
            continue;
        NotebookRow row;
        row.word = entry.word;
        row.translation = entry.translation;
        row.dictionaryId = entry.dictionaryId;
        row.link = entry.link;
        row.entryId = entry.entryId;
        rows.append(row);
    }
    return rows;
}

QList<NotebookRow> historyRows(const QList<HistoryRecord> &records, const QString &filter)
{
    QList<NotebookRow> rows;
    QHash<QString, qsizetype> rowOfLink; // within the current day
    int currentDay = 0;
    // A moment's local day costs a time zone lookup: it is looked up once per day, and the
    // moments inside the day found last reuse it.
    qint64 dayStart = 0, dayEnd = 0;
    int day = 0;
    for (const HistoryRecord &record : records) {
        if (!matchesFilter(record.word, QString(), filter))
            continue;
        if (record.openedAt < dayStart || record.openedAt >= dayEnd) {
            const QDate date = QDateTime::fromMSecsSinceEpoch(record.openedAt).date();
            dayStart = date.startOfDay().toMSecsSinceEpoch();
            dayEnd = date.addDays(1).startOfDay().toMSecsSinceEpoch();
            day = int(date.toJulianDay());
        }
        if (rows.isEmpty() || day != currentDay) {
            currentDay = day;
            rowOfLink.clear();
            NotebookRow heading;
            heading.heading = true;
            heading.day = day;
            rows.append(heading);
        }
        const auto found = rowOfLink.constFind(record.link);
        if (found != rowOfLink.constEnd()) {
            rows[*found].ids.append(record.id);
            continue;
        }
        NotebookRow row;
        row.day = day;
        row.word = record.word;
        row.dictionaryId = record.dictionaryId;
        row.link = record.link;
        row.ids.append(record.id);
        rowOfLink.insert(record.link, rows.size());
        rows.append(row);
    }
    return rows;
}
