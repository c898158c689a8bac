#pragma once

#include <QByteArray>
#include <QString>

// The text of FreeDict's dictd files and of the computer terms as a source writes it, made plain.

// Zlib's gzip reader over a whole .dz file (dictzip is gzip with an index in its header).
QByteArray gunzip(const QByteArray &compressed);
// Wiktionary's markup taken out of a line: links keep their shown text, templates and quotes go.
QString withoutWikiMarkup(QString text);
// A translation without markup, a trailing sense number or look-alike letters, on one line.
QString cleanTranslation(QString text);
// Words mixing Latin and Cyrillic look-alike letters written in one script: the one with
// letters of its own, else Cyrillic in Bulgarian text and Latin in English text.
QString repairLookAlikes(const QString &text, bool bulgarian = true);
