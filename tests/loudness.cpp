/*
 * Measures a recording in one pass over 10 ms frames, adding up squares for the overall level and
 * counting the frames loud enough to be sound.
 */
#include "loudness.h"

#include <cmath>

Loudness measure(const QByteArray &pcm, int rate)
{
    Loudness result;
    const auto *samples = reinterpret_cast<const qint16 *>(pcm.constData());
    // Two bytes a sample; an odd last byte is ignored.
    const qsizetype count = pcm.size() / 2;
    if (count == 0 || rate <= 0)
        return result;
    result.seconds = double(count) / rate;
    double sum = 0;
    // At 22050 Hz a frame has 220 samples.
    const qsizetype frame = rate / 100;
    int frames = 0;
    int loud = 0;
    for (qsizetype start = 0; start + frame <= count; start += frame) {
        double frameSum = 0;
        for (qsizetype i = start; i < start + frame; ++i)
            frameSum += double(samples[i]) * samples[i];
        sum += frameSum;
        ++frames;
        // The frame's own RMS as a share of full scale; 0.01 corresponds to a sample level of
        // about 328.
        if (std::sqrt(frameSum / double(frame)) / 32768.0 > 0.01)
            ++loud;
    }
    result.rms = std::sqrt(sum / double(count)) / 32768.0;
    // A buffer shorter than one frame has no frames to divide by and counts as unvoiced.
    result.voiced = frames ? double(loud) / frames : 0;
    return result;
}
