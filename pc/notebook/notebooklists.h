#pragma once

#include "notebookstore.h"

#include <QList>
#include <QString>

// The rows of the word list and of the history list, before they are dressed for the screen.
struct NotebookRow
{
    bool heading = false; // a day's heading in the history; its text is the day
    int day = 0;          // the day (Julian day number) of a history row or heading
    QString word;
    QString translation;
    int dictionaryId = 0;
    QString link;
    int entryId = 0;
    QList<qint64> ids; // the history records the row stands for
};

// Whether a word or its translation holds the filter, letter case and accents aside; every
// word holds the empty filter.
bool matchesFilter(const QString &word, const QString &translation, const QString &filter);

// The saved words that hold the filter, in the order given (newest first).
QList<NotebookRow> wordListRows(const QList<SavedWord> &words, const QString &filter);

// The history (newest first) that holds the filter, grouped by local day, newest day first: a
// heading, then each page opened that day once, at its latest opening.
QList<NotebookRow> historyRows(const QList<HistoryRecord> &records, const QString &filter);
