#include "meaningrenderer.h"

namespace {

void appendRun(QString &html, const MeaningItem &item)
{
    switch (item.kind) {
    case MeaningItemKind::Text:
        html += item.text.toHtmlEscaped();
        break;
    case MeaningItemKind::Headword:
        html += QLatin1String("<span class=\"headword\">") + item.text.toHtmlEscaped() +
                QLatin1String("</span>");
        break;
    case MeaningItemKind::Example:
        html += QLatin1String("<span class=\"example\">") + QChar(0x201C);
        for (const ExamplePart &part : item.parts) {
            if (part.kind == MeaningItemKind::Text)
                html += part.text.toHtmlEscaped();
            else if (part.kind == MeaningItemKind::Headword)
                html += QLatin1String("</span><span class=\"example_headword\">") +
                        part.text.toHtmlEscaped() +
                        QLatin1String("</span><span class=\"example\">");
        }
        html += QChar(0x201D) + QLatin1String("</span>");
        break;
    }
}

} // namespace

QString renderMeaning(const ParsedMeaning &parsed)
{
    QString result;
    for (qsizetype s = 0; s < parsed.size(); ++s) {
        const MeaningSection &section = parsed.at(s);
        QString html;
        bool headerWritten = false;
        if (!section.roman.isEmpty()) {
            html += QLatin1String("<span class=\"roman\">") + section.roman.toHtmlEscaped() +
                    QLatin1String("</span>");
            headerWritten = true;
        }
        if (!section.partOfSpeech.isEmpty()) {
            if (!html.isEmpty())
                html += QLatin1String("<br>");
            html += QLatin1String("<span class=\"pos\">") + section.partOfSpeech.toHtmlEscaped() +
                    QLatin1String("</span>");
            headerWritten = true;
        }
        for (const MeaningSense &sense : section.senses) {
            QString senseHtml;
            if (sense.numbered)
                senseHtml += QLatin1String("<span class=\"sense_num\">") +
                             QString::number(sense.number) + QLatin1String(". </span>");
            if (!sense.label.isEmpty())
                senseHtml += QLatin1String("<span class=\"pos\">(") + sense.label.toHtmlEscaped() +
                             QLatin1String(") </span>");
            for (const MeaningItem &item : sense.items)
                appendRun(senseHtml, item);
            if (!html.isEmpty())
                html += (!sense.numbered || headerWritten) ? QLatin1String("<br>")
                                                           : QLatin1String("<br><br>");
            html += senseHtml;
            headerWritten = false;
        }
        result += html;
        if (s + 1 < parsed.size())
            result += QLatin1String("<br><br>");
    }
    return result;
}
