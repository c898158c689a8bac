#include "dictdtext.h"

#include "meaningtext.h"

#include <QRegularExpression>

#include <zlib.h>

QByteArray gunzip(const QByteArray &compressed)
{
    QByteArray out;
    z_stream stream{};
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return out;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed.constData()));
    stream.avail_in = uInt(compressed.size());
    char buffer[1 << 16];
    int result = Z_OK;
    do {
        stream.next_out = reinterpret_cast<Bytef *>(buffer);
        stream.avail_out = sizeof buffer;
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END)
            break;
        out.append(buffer, int(sizeof buffer - stream.avail_out));
    } while (result != Z_STREAM_END);
    inflateEnd(&stream);
    return result == Z_STREAM_END ? out : QByteArray();
}

QString withoutWikiMarkup(QString text)
{
    // Wiktionary's links keep their shown text ([[съвет|Съвет]]: Съвет); templates, stray
    // brackets and bold or italic quotes go.
    static const QRegularExpression templates(QStringLiteral("\\{\\{[^}]*\\}\\}"));
    static const QRegularExpression pipedLink(QStringLiteral("\\[\\[[^\\]|]*\\|([^\\]]*)\\]\\]"));
    text.remove(templates);
    text.replace(pipedLink, QStringLiteral("\\1"));
    for (const char *mark : {"[[", "]]", "{{", "}}", "''"})
        text.remove(QLatin1String(mark));
    return oneLine(text);
}

QString cleanTranslation(QString text)
{
    static const QRegularExpression trailingNumber(QStringLiteral("\\s+\\d+\\.$"));
    text = withoutWikiMarkup(text);
    text.remove(trailingNumber);
    return repairLookAlikes(oneLine(text));
}

QString repairLookAlikes(const QString &text, bool bulgarian)
{
    // Letters typed from the wrong keyboard layout: Latin ones in Bulgarian words (Xpиста,
    // Mapc) and Cyrillic ones in English words (оf). A stress accent (кóпие) is looked through.
    static const QString latin = QStringLiteral("aceopxyABCEHKMOPTX");
    static const QString cyrillic = QString::fromUtf8("асеорхуАВСЕНКМОРТХ");
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{M}]+"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString out = decomposed;
    bool changed = false;
    for (auto it = word.globalMatch(decomposed); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        int cyrillicLetters = 0, latinLetters = 0, cyrillicOnly = 0, latinOnly = 0;
        for (QChar c : match.captured()) {
            if (c.script() == QChar::Script_Cyrillic) {
                ++cyrillicLetters;
                cyrillicOnly += cyrillic.contains(c) ? 0 : 1;
            } else if (c.script() == QChar::Script_Latin) {
                ++latinLetters;
                latinOnly += latin.contains(c) ? 0 : 1;
            }
        }
        if (cyrillicLetters == 0 || latinLetters == 0 || (cyrillicOnly > 0 && latinOnly > 0))
            continue;
        // The script with letters of its own wins; with look-alikes only, the text's language.
        const bool toCyrillic = cyrillicOnly > 0 || (latinOnly == 0 && bulgarian);
        const QString &from = toCyrillic ? latin : cyrillic;
        const QString &to = toCyrillic ? cyrillic : latin;
        for (qsizetype i = match.capturedStart(); i < match.capturedEnd(); ++i) {
            const qsizetype at = from.indexOf(out.at(i));
            if (at >= 0) {
                out[i] = to.at(at);
                changed = true;
            }
        }
    }
    return changed ? out.normalized(QString::NormalizationForm_C) : text;
}
