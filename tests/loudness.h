#pragma once

#include <QByteArray>

// How much of a recording of signed 16-bit mono samples is sound.
struct Loudness
{
    double seconds = 0;
    double rms = 0;    // over the whole buffer, of full scale 32768
    double voiced = 0; // share of 10 ms frames louder than -40 dBFS
};

Loudness measure(const QByteArray &pcm, int rate);
