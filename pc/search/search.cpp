#include "search.h"

#include "commonwords.h"
#include "headwordindexloader.h"
#include "pages/wordlink.h"
#include "phrasalverb.h"

#include <QHash>
#include <QSet>
#include <sqlite3.h>

#include <algorithm>
#include <limits>

namespace {

struct ScoredResult
{
    SearchResult result;
    int score = 0;
};

constexpr int searchRowLimit = 100;
constexpr int previewLength = 160;
constexpr qsizetype firstPhraseCheck = 16; // tokens of a text looked up whole at once

int foldedScore(const QString &word, const QString &text)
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

// The lemmas of one search, each read once, all through one statement: preparing it costs
// several times what reading a word by its id does.
class LemmaTexts
{
public:
    QString text(int wordId)
    {
        auto it = texts.find(wordId);
        if (it != texts.end())
            return it.value();
        if (!statement) {
            statement = prepareWord(wordId);
        } else {
            sqlite3_reset(statement.get());
            sqlite3_bind_int(statement.get(), 1, wordId);
        }
        const QString word = stepRow(statement.get()) ? columnText(statement.get(), 0) : QString();
        return texts.insert(wordId, word).value();
    }

private:
    QHash<int, QString> texts;
    Statement statement;
};

// Where the text's first count tokens end (at the start of the next one), or its length when it
// has no more. A token is a run of letters and digits, as the index tokenizes words.
qsizetype endOfTokens(const QString &text, qsizetype count)
{
    qsizetype seen = 0;
    bool inToken = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool tokenChar = text.at(i).isLetterOrNumber();
        if (tokenChar && !inToken && ++seen > count)
            return i;
        inToken = tokenChar;
    }
    return text.size();
}

// Whether any word can hold the text's phrase. The index looks up every token of a phrase before
// it can tell that no word holds them all in a row, and a pasted page has thousands. A word that
// holds the phrase holds every start of it (its last token as a prefix), so starts of growing
// length are asked first: the whole phrase is looked up only when each has a word, and the work
// stays within a few times the tokens of the longest word that matches.
bool phraseCanMatch(const QString &text)
{
    for (qsizetype tokens = firstPhraseCheck;; tokens *= 4) {
        const qsizetype end = endOfTokens(text, tokens);
        if (end >= text.size())
            return true;
        const QByteArray start = ftsPrefixQuery(text.left(end));
        const Statement match = prepareWordMatch(start.constData(), 1);
        if (!stepRow(match.get()))
            return false;
    }
}

// Shorter words score higher, so a common word that an English text begins can fall below rare
// short ones (beaut: beauty, beauts, beautify before beautiful). The commonest such word, when it
// is commoner than the first word after the text's own hits, comes right after them, all its
// entries in their order. One word only, and not for Bulgarian, where the frequency lists, made of
// subtitles, rank forms above the headwords a reader types (measured by the typing report).
void commonCompletionFirst(QList<ScoredResult> &hits, const QString &foldedText,
                           const CommonWords &common)
{
    if (foldedText.isEmpty() || foldedText.at(0).script() != QChar::Script_Latin)
        return;
    qsizetype exact = 0;
    while (exact < hits.size() && hits.at(exact).result.word.toCaseFolded() == foldedText)
        ++exact;
    if (exact >= hits.size())
        return;
    const auto rankOf = [&common](const QString &word) {
        const int rank = common.rank(word.toCaseFolded());
        return rank > 0 ? rank : std::numeric_limits<int>::max();
    };
    QString best;
    int bestRank = rankOf(hits.at(exact).result.word);
    for (qsizetype i = exact + 1; i < hits.size(); ++i) {
        const QString &word = hits.at(i).result.word;
        // Names are on the lists too, lower-cased: a capitalised headword is not promoted.
        if (!word.startsWith(foldedText) || word != word.toLower())
            continue;
        const int rank = rankOf(word);
        if (rank < bestRank) {
            bestRank = rank;
            best = word;
        }
    }
    if (!best.isEmpty())
        std::stable_partition(hits.begin() + exact, hits.end(),
                              [&best](const ScoredResult &hit) { return hit.result.word == best; });
}

bool isBilingual(int dictionaryId)
{
    return dictionaryId == int(DictionaryId::EnglishBulgarian) ||
           dictionaryId == int(DictionaryId::BulgarianEnglish);
}

// A text that is both a headword only the English dictionary has and a form of a word with a
// bilingual entry ("ate": the goddess Ate and a form of eat) is far likelier the form: its
// bilingual entries go before that headword's. The hits the text spells exactly, sorted.
void bilingualFormsFirst(QList<ScoredResult> &hits, const QString &foldedText)
{
    qsizetype exact = 0;
    while (exact < hits.size() && hits.at(exact).result.word.toCaseFolded() == foldedText)
        ++exact;
    bool englishOnlyHeadword = false;
    bool bilingualForm = false;
    QSet<QString> bilingualHeadwords;
    for (qsizetype i = 0; i < exact; ++i) {
        const SearchResult &hit = hits.at(i).result;
        if (hit.lemma.isEmpty() && isBilingual(hit.dictionaryId))
            bilingualHeadwords.insert(hit.word);
        bilingualForm = bilingualForm || (!hit.lemma.isEmpty() && isBilingual(hit.dictionaryId));
    }
    for (qsizetype i = 0; i < exact; ++i) {
        const SearchResult &hit = hits.at(i).result;
        englishOnlyHeadword =
            englishOnlyHeadword || (hit.lemma.isEmpty() && !bilingualHeadwords.contains(hit.word));
    }
    if (!englishOnlyHeadword || !bilingualForm)
        return;
    std::stable_partition(hits.begin(), hits.begin() + exact, [](const ScoredResult &hit) {
        return !hit.result.lemma.isEmpty() && isBilingual(hit.result.dictionaryId);
    });
}

// The hits of one query of the word index in a mode, scored against the text, as searchWords
// gives them.
QList<SearchResult> hitsOfQuery(const QByteArray &query, const QString &text, int *count,
                                SearchMode mode, Previews previews = Previews::Now)
{
    *count = 0;
    QList<ScoredResult> working;
    const QString foldedText = text.toCaseFolded();
    LemmaTexts lemmas;
    const bool withPreviews = previews == Previews::Now;
    if (sqlite3_stmt *statement =
            keptSearch(query.constData(), mode, searchRowLimit, withPreviews)) {
        while (stepRow(statement)) {
            ScoredResult hit;
            hit.result.word = columnText(statement, SearchWord);
            const int wordId = sqlite3_column_int(statement, SearchWordId);
            hit.result.dictionaryId = sqlite3_column_int(statement, SearchDictionaryId);
            const int meaningId = sqlite3_column_int(statement, SearchMeaningId);
            const int linkRowId = sqlite3_column_int(statement, SearchLinkRowId);
            const int linkWordId = sqlite3_column_int(statement, SearchLinkWordId);
            if (linkWordId != wordId)
                hit.result.lemma = lemmas.text(linkWordId);

            if (withPreviews)
                hit.result.preview =
                    previewOfBlob(sqlite3_column_blob(statement, SearchMeaningBlob),
                                  sqlite3_column_bytes(statement, SearchMeaningBlob), meaningId);
            else
                hit.result.previewMeaningId = meaningId;
            hit.result.link = wordLink(wordId, linkRowId);
            hit.score = foldedScore(hit.result.word.toCaseFolded(), foldedText);
            working.append(std::move(hit));
            ++*count;
        }
    }

    std::stable_sort(
        working.begin(), working.end(),
        [](const ScoredResult &a, const ScoredResult &b) { return a.score > b.score; });
    if (const std::shared_ptr<const CommonWords> common =
            HeadwordIndexLoader::instance()->commonWordsIfRead())
        commonCompletionFirst(working, foldedText, *common);
    bilingualFormsFirst(working, foldedText);

    QList<SearchResult> results;
    results.reserve(working.size());
    for (ScoredResult &hit : working)
        results.append(std::move(hit.result));
    return results;
}

} // namespace

int searchScore(const QString &word, const QString &text)
{
    // The window lower-cases what the user types, while headwords keep their capitals: both
    // sides are folded alike, so "London" is an exact match for "london".
    return foldedScore(word.toCaseFolded(), text.toCaseFolded());
}

QString meaningPreview(const QString &meaning)
{
    // Every run of line feeds, commas, carriage returns and table bars becomes one space, and
    // the braces of word links go. Writing stops one character past the limit: that is all the
    // cut needs to know.
    QString preview(qMin(meaning.size(), qsizetype(previewLength + 1)), Qt::Uninitialized);
    QChar *out = preview.data();
    qsizetype length = 0;
    bool inRun = false;
    for (const QChar c : meaning) {
        if (length > previewLength)
            break;
        if (c == QLatin1Char('{') || c == QLatin1Char('}'))
            continue;
        if (c == QLatin1Char('\n') || c == QLatin1Char(',') || c == QLatin1Char('\r') ||
            c == QLatin1Char('|')) {
            if (!inRun)
                out[length++] = QLatin1Char(' ');
            inRun = true;
        } else {
            out[length++] = c;
            inRun = false;
        }
    }
    preview.truncate(length);
    if (length > previewLength) {
        preview.truncate(previewLength);
        preview.append(QLatin1String("..."));
    }
    return preview;
}

QString previewOfBlob(const void *blob, int size, int meaningId)
{
    // Only the start of a meaning shows in its preview. The preview of a prefix cut at a
    // character boundary is a prefix of the whole preview, so once it runs past the limit the
    // rest of the blob is never decoded.
    const auto *bytes = static_cast<const char *>(blob);
    for (int take = qMin(size, 336);; take = qMin(size, take * 4)) {
        // One byte past the cut tells whether the cut splits a character.
        QByteArray text = decodeMeaningBlob(bytes, qMin(size, take + 1), meaningId);
        int cut = take;
        while (cut < size && cut > 0 && cut > take - 4 && (text.at(cut) & 0xC0) == 0x80)
            --cut;
        text.truncate(cut);
        // The text ends at the first zero byte, as a C string would.
        const qsizetype end = text.indexOf('\0');
        const QString preview = meaningPreview(QString::fromUtf8(end < 0 ? text : text.left(end)));
        if (cut == size || end >= 0 || preview.size() > previewLength)
            return preview;
    }
}

QList<SearchResult> searchWords(const QString &text, int *count, SearchMode mode, Previews previews)
{
    *count = 0;
    if (!phraseCanMatch(text))
        return {};
    QList<SearchResult> hits = hitsOfQuery(ftsPrefixQuery(text), text, count, mode, previews);
    // No word holds a phrasal verb with its object inside (gave it up): the phrase does.
    if (hits.isEmpty()) {
        const QString phrase = withoutObjectPronouns(text);
        if (!phrase.isEmpty())
            return hitsOfQuery(ftsPrefixQuery(phrase), phrase, count, mode, previews);
    }
    return hits;
}

QString previewOfMeaning(int meaningId)
{
    const QByteArray blob = meaningBlob(meaningId);
    return previewOfBlob(blob.constData(), int(blob.size()), meaningId);
}

QList<SearchResult> searchWholeWord(const QString &text, SearchMode mode)
{
    int count = 0;
    return hitsOfQuery(ftsWholeWordQuery(text), text, &count, mode);
}
