#include "meaningrenderer.h"

namespace {

// The same escaping as QString::toHtmlEscaped, written straight into the output.
void appendEscaped(QString &html, const QString &text)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        const char *entity = c == u'<'   ? "&lt;"
                             : c == u'>' ? "&gt;"
                             : c == u'&' ? "&amp;"
                             : c == u'"' ? "&quot;"
                                         : nullptr;
        if (!entity)
            continue;
        html.append(QStringView(text).mid(start, i - start));
        html.append(QLatin1String(entity));
        start = i + 1;
    }
    html.append(QStringView(text).mid(start));
}

void appendRun(QString &html, const MeaningItem &item)
{
    switch (item.kind) {
    case MeaningItemKind::Text:
        appendEscaped(html, item.text);
        break;
    case MeaningItemKind::Headword:
        html += QLatin1String("<span class=\"headword\">");
        appendEscaped(html, item.text);
        html += QLatin1String("</span>");
        break;
    case MeaningItemKind::Example:
        html += QLatin1String("<span class=\"example\">");
        html += QChar(0x201C);
        for (const ExamplePart &part : item.parts) {
            if (part.kind == MeaningItemKind::Text) {
                appendEscaped(html, part.text);
            } else if (part.kind == MeaningItemKind::Headword) {
                html += QLatin1String("</span><span class=\"example_headword\">");
                appendEscaped(html, part.text);
                html += QLatin1String("</span><span class=\"example\">");
            }
        }
        html += QChar(0x201D);
        html += QLatin1String("</span>");
        break;
    }
}

} // namespace

QString renderMeaning(const ParsedMeaning &parsed)
{
    QString result;
    for (qsizetype s = 0; s < parsed.size(); ++s) {
        const MeaningSection &section = parsed.at(s);
        // The section is written straight into the result; it "has content" once the result
        // has grown past where the section began.
        const qsizetype sectionStart = result.size();
        bool headerWritten = false;
        if (!section.roman.isEmpty()) {
            result += QLatin1String("<span class=\"roman\">");
            appendEscaped(result, section.roman);
            result += QLatin1String("</span>");
            headerWritten = true;
        }
        if (!section.partOfSpeech.isEmpty()) {
            if (result.size() > sectionStart)
                result += QLatin1String("<br>");
            result += QLatin1String("<span class=\"pos\">");
            appendEscaped(result, section.partOfSpeech);
            result += QLatin1String("</span>");
            headerWritten = true;
        }
        for (const MeaningSense &sense : section.senses) {
            if (result.size() > sectionStart)
                result += (!sense.numbered || headerWritten) ? QLatin1String("<br>")
                                                             : QLatin1String("<br><br>");
            if (sense.numbered) {
                result += QLatin1String("<span class=\"sense_num\">");
                result += QString::number(sense.number);
                result += QLatin1String(". </span>");
            }
            if (!sense.label.isEmpty()) {
                result += QLatin1String("<span class=\"pos\">(");
                appendEscaped(result, sense.label);
                result += QLatin1String(") </span>");
            }
            for (const MeaningItem &item : sense.items)
                appendRun(result, item);
            headerWritten = false;
        }
        if (s + 1 < parsed.size())
            result += QLatin1String("<br><br>");
    }
    return result;
}
