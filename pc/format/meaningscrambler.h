#pragma once

#include <QByteArray>

// Stored meanings are their UTF-8 bytes XORed with a repeating four-byte key, chosen by the
// parity of the meaning's id. The keys live only in meaningscrambler.cpp: every database ever
// written decodes with them, so changing one byte of them loses every stored meaning.

// XORs count bytes of input with the key chosen by the parity of meaningId into output. The same
// call scrambles and descrambles.
void descrambleMeaning(const void *input, int count, void *output, int meaningId);

// Decodes a stored meaning blob into its UTF-8 text.
QByteArray decodeMeaningBlob(const void *blob, int count, int meaningId);

// The blob that stores a meaning's UTF-8 text.
QByteArray scrambleMeaning(const QByteArray &text, int meaningId);
