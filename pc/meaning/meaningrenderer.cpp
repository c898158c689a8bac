#include "meaningrenderer.h"

#include "pages/wordlink.h"

namespace {

// The same escaping as QString::toHtmlEscaped, written straight into the output.
void appendEscaped(QString &html, const QString &text)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c > u'>') // past all four
            continue;
        const char16_t *entity = c == u'<'   ? u"&lt;"
                                 : c == u'>' ? u"&gt;"
                                 : c == u'&' ? u"&amp;"
                                 : c == u'"' ? u"&quot;"
                                             : nullptr;
        if (!entity)
            continue;
        html.append(QStringView(text).mid(start, i - start));
        html.append(QStringView(entity));
        start = i + 1;
    }
    html.append(QStringView(text).mid(start));
}

// QString::number without a string of its own for every sense.
void appendNumber(QString &html, qint32 number)
{
    if (number < 0) {
        html += QString::number(number);
        return;
    }
    char16_t digits[10];
    qsizetype count = 0;
    do {
        digits[count++] = char16_t(u'0' + number % 10);
        number /= 10;
    } while (number > 0);
    while (count > 0)
        html += QChar(digits[--count]);
}

// The relation lists of the English dictionary's senses that name words ("[= kaput, done for]",
// "[type of: canine]"), each name a link to its entry there; the lists of sentence patterns,
// usage and region name no words and stay text.
bool isWordList(QStringView label)
{
    return label != u"patterns" && label != u"usage" && label != u"region";
}

void appendWithRelationLinks(QString &html, const QString &text)
{
    qsizetype start = 0;
    for (qsizetype open = text.indexOf(QLatin1Char('[')); open >= 0;
         open = text.indexOf(QLatin1Char('['), open + 1)) {
        const qsizetype close = text.indexOf(QLatin1Char(']'), open);
        if (close < 0)
            break;
        // "[= names]" or "[label: names]", the label lower-case words.
        qsizetype names = -1;
        if (text.mid(open + 1, 2) == QLatin1String("= ")) {
            names = open + 3;
        } else {
            const qsizetype colon = text.indexOf(QLatin1String(": "), open);
            if (colon < 0 || colon > close)
                continue;
            const QStringView label = QStringView(text).mid(open + 1, colon - open - 1);
            bool lowerWords = !label.isEmpty();
            for (QChar c : label)
                lowerWords = lowerWords && (c == QLatin1Char(' ') || (c >= u'a' && c <= u'z'));
            if (lowerWords && isWordList(label))
                names = colon + 2;
        }
        if (names < 0 || names >= close)
            continue;
        appendEscaped(html, text.mid(start, names - start));
        const QStringList words = text.mid(names, close - names).split(QLatin1String(", "));
        for (qsizetype i = 0; i < words.size(); ++i) {
            if (i > 0)
                html += QStringView(u", ");
            html += QStringView(u"<a href=\"");
            appendEscaped(html, entryLink(words.at(i), int(DictionaryId::EnglishDictionary)));
            html += QStringView(u"\">");
            appendEscaped(html, words.at(i));
            html += QStringView(u"</a>");
        }
        start = close;
        open = close;
    }
    appendEscaped(html, start == 0 ? text : text.mid(start));
}

// Text with the word links of the paradigms' notes: {{пиша}} shows пиша and searches for it.
void appendText(QString &html, const QString &text)
{
    qsizetype start = 0;
    for (;;) {
        const qsizetype open = text.indexOf(QLatin1String("{{"), start);
        const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1String("}}"), open + 2);
        if (close < 0 || close == open + 2) {
            appendWithRelationLinks(html, start == 0 ? text : text.mid(start));
            return;
        }
        appendWithRelationLinks(html, text.mid(start, open - start));
        const QString word = text.mid(open + 2, close - open - 2);
        html += QStringView(u"<a href=\"");
        appendEscaped(html, searchLinkPrefix + word);
        html += QStringView(u"\">");
        appendEscaped(html, word);
        html += QStringView(u"</a>");
        start = close + 2;
    }
}

void appendRun(QString &html, const MeaningItem &item)
{
    switch (item.kind) {
    case MeaningItemKind::Text:
        appendText(html, item.text);
        break;
    case MeaningItemKind::Headword:
        html += QStringView(u"<span class=\"headword\">");
        appendEscaped(html, item.text);
        html += QStringView(u"</span>");
        break;
    case MeaningItemKind::Example:
        html += QStringView(u"<span class=\"example\">");
        html += QChar(0x201C);
        for (const ExamplePart &part : item.parts) {
            if (part.kind == MeaningItemKind::Text) {
                appendEscaped(html, part.text);
            } else if (part.kind == MeaningItemKind::Headword) {
                html += QStringView(u"</span><span class=\"example_headword\">");
                appendEscaped(html, part.text);
                html += QStringView(u"</span><span class=\"example\">");
            }
        }
        html += QChar(0x201D);
        html += QStringView(u"</span>");
        break;
    }
}

// A little more than the HTML of parsed will take (the markup each part adds, the text, and an
// allowance for entities), so that a long meaning is written into one allocation instead of
// doubling its way up, which left up to half of it unused.
qsizetype estimatedSize(const ParsedMeaning &parsed)
{
    const auto markup = [](MeaningItemKind kind, bool inExample) -> qsizetype {
        if (kind == MeaningItemKind::Headword)
            return inExample ? 66 : 30;
        return kind == MeaningItemKind::Example ? 31 : 0;
    };
    qsizetype size = 0;
    for (const MeaningSection &section : parsed) {
        size += 64 + section.roman.size() + section.partOfSpeech.size();
        for (const MeaningSense &sense : section.senses) {
            size += 48 + (sense.label.isEmpty() ? 0 : 28 + sense.label.size());
            for (const MeaningItem &item : sense.items) {
                size += markup(item.kind, false) + item.text.size();
                for (const ExamplePart &part : item.parts)
                    size += markup(part.kind, true) + part.text.size();
            }
        }
    }
    return size + size / 16;
}

// A paradigm table: the first row the heading, the first cell of each later row that row's
// label (1 л., членувана форма).
void appendTable(QString &html, const QList<QList<MeaningCell>> &rows)
{
    html += QStringView(u"<table class=\"paradigm\" cellspacing=\"0\" cellpadding=\"3\">");
    for (qsizetype r = 0; r < rows.size(); ++r) {
        html += QStringView(u"<tr>");
        for (qsizetype c = 0; c < rows.at(r).size(); ++c) {
            html += r == 0   ? QStringView(u"<th class=\"paradigm_heading\">")
                    : c == 0 ? QStringView(u"<td class=\"paradigm_label\">")
                             : QStringView(u"<td>");
            for (const MeaningItem &item : rows.at(r).at(c))
                appendRun(html, item);
            html += r == 0 ? QStringView(u"</th>") : QStringView(u"</td>");
        }
        html += QStringView(u"</tr>");
    }
    html += QStringView(u"</table>");
}

} // namespace

QString renderMeaning(const ParsedMeaning &parsed)
{
    QString result;
    result.reserve(estimatedSize(parsed));
    for (qsizetype s = 0; s < parsed.size(); ++s) {
        const MeaningSection &section = parsed.at(s);
        // The section is written straight into the result; it "has content" once the result
        // has grown past where the section began.
        const qsizetype sectionStart = result.size();
        bool headerWritten = false;
        if (!section.roman.isEmpty()) {
            result += QStringView(u"<span class=\"roman\">");
            appendEscaped(result, section.roman);
            result += QStringView(u"</span>");
            headerWritten = true;
        }
        if (!section.partOfSpeech.isEmpty()) {
            if (result.size() > sectionStart)
                result += QStringView(u"<br>");
            result += QStringView(u"<span class=\"pos\">");
            appendEscaped(result, section.partOfSpeech);
            result += QStringView(u"</span>");
            headerWritten = true;
        }
        bool afterTable = false;
        for (const MeaningSense &sense : section.senses) {
            // A table is a block of its own: no line break leads or follows it.
            if (!sense.table.isEmpty()) {
                appendTable(result, sense.table);
                afterTable = true;
                continue;
            }
            if (afterTable) {
                afterTable = false;
            } else if (result.size() > sectionStart)
                result += (!sense.numbered || headerWritten) ? QStringView(u"<br>")
                                                             : QStringView(u"<br><br>");
            if (sense.numbered) {
                result += QStringView(u"<span class=\"sense_num\">");
                appendNumber(result, sense.number);
                result += QStringView(u". </span>");
            }
            if (!sense.label.isEmpty()) {
                result += QStringView(u"<span class=\"pos\">(");
                appendEscaped(result, sense.label);
                result += QStringView(u") </span>");
            }
            for (const MeaningItem &item : sense.items)
                appendRun(result, item);
            headerWritten = false;
        }
        if (s + 1 < parsed.size())
            result += QStringView(u"<br><br>");
    }
    return result;
}
