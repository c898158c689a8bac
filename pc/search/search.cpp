#include "search.h"

#include "pages/wordlink.h"

#include <QRegularExpression>
#include <sqlite3.h>

#include <algorithm>

namespace {

struct ScoredResult
{
    SearchResult result;
    int score = 0;
};

constexpr int searchRowLimit = 100;
constexpr int previewLength = 160;

QString columnText(sqlite3_stmt *statement, int column)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(statement, column)) : QString();
}

} // namespace

int searchScore(const QString &word, const QString &text)
{
    const qsizetype wordLength = word.size();
    const qsizetype textLength = text.size();
    const qsizetype shorter = std::min(wordLength, textLength);
    qsizetype prefix = 0;
    while (prefix < shorter && word.at(prefix) == text.at(prefix))
        ++prefix;

    int score = int(prefix);
    if (prefix == shorter) {
        if (wordLength == textLength)
            score += 50;
        else if (wordLength > textLength && wordLength - textLength <= 49)
            score += 50 - int(wordLength - textLength);
    }
    return score;
}

QString meaningPreview(const QString &meaning)
{
    static const QRegularExpression lineBreaks(QStringLiteral("[\n,\r]+"));
    QString preview = meaning;
    preview.replace(lineBreaks, QStringLiteral(" "));
    if (preview.size() > previewLength) {
        preview.truncate(previewLength);
        preview.append(QLatin1String("..."));
    }
    return preview;
}

QList<SearchResult> searchWords(const QString &text, int *count, SearchMode mode)
{
    *count = 0;
    QList<ScoredResult> working;
    const QByteArray query = ftsPrefixQuery(text);
    if (sqlite3_stmt *statement = prepareSearch(query.constData(), mode, searchRowLimit)) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            ScoredResult hit;
            hit.result.word = columnText(statement, 0);
            const int wordId = sqlite3_column_int(statement, 1);
            hit.result.dictionaryId = sqlite3_column_int(statement, 4);
            const int meaningId = sqlite3_column_int(statement, 5);
            const void *blob = sqlite3_column_blob(statement, 6);
            const int blobSize = sqlite3_column_bytes(statement, 6);
            const int linkRowId = sqlite3_column_int(statement, 7);

            const QByteArray meaning = decodeMeaningBlob(blob, blobSize, meaningId);
            // The text ends at the first zero byte, as a C string would.
            hit.result.preview = meaningPreview(QString::fromUtf8(meaning.constData()));
            hit.result.link = wordLink(wordId, linkRowId);
            hit.score = searchScore(hit.result.word, text);
            working.append(std::move(hit));
            ++*count;
        }
        sqlite3_finalize(statement);
    }

    std::stable_sort(
        working.begin(), working.end(),
        [](const ScoredResult &a, const ScoredResult &b) { return a.score > b.score; });

    QList<SearchResult> results;
    results.reserve(working.size());
    for (ScoredResult &hit : working)
        results.append(std::move(hit.result));
    return results;
}
