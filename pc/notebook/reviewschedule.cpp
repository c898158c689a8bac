#include "reviewschedule.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ReviewSchedule {
namespace {

// FSRS-6's default parameters, trained on many reviewers' logs.
constexpr double w[21] = {0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194,
                          0.001,  1.8722, 0.1666, 0.796,  1.4835, 0.0614, 0.2629,
                          1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};
constexpr double requestRetention = 0.9;
constexpr int maximumInterval = 36500;
constexpr double minimumStability = 0.001;
constexpr double maximumStability = 36500;

// The published formulas round their intermediate values to eight decimals, half away from
// zero on the exact binary value; the schedule follows them so that its days match theirs.
double fixed8(double value)
{
    char text[400];
    std::snprintf(text, sizeof text, "%.40f", std::fabs(value));
    char *point = std::strchr(text, '.');
    if (!point || std::strlen(point) < 10)
        return value;
    // An exact tie is the ninth decimal 5 followed by zeros only; printf would round it to even.
    const bool tie = point[9] == '5' && std::strspn(point + 10, "0") == std::strlen(point + 10);
    double rounded;
    if (tie) {
        point[9] = '\0';
        rounded = std::strtod(text, nullptr) + 1e-8;
        std::snprintf(text, sizeof text, "%.8f", rounded);
        rounded = std::strtod(text, nullptr);
    } else {
        std::snprintf(text, sizeof text, "%.8f", std::fabs(value));
        rounded = std::strtod(text, nullptr);
    }
    return value < 0 ? -rounded : rounded;
}

double clamp(double value, double low, double high)
{
    return std::min(std::max(value, low), high);
}

double decay()
{
    return -w[20];
}

double decayFactor()
{
    return fixed8(std::exp(std::log(0.9) / decay()) - 1);
}

double retrievability(int elapsedDays, double stability)
{
    return fixed8(std::pow(1 + decayFactor() * elapsedDays / stability, decay()));
}

double intervalModifier()
{
    return fixed8((std::pow(requestRetention, 1 / decay()) - 1) / decayFactor());
}

double initialStability(Grade grade)
{
    return std::max(w[int(grade) - 1], 0.1);
}

double initialDifficulty(Grade grade)
{
    return fixed8(w[4] - std::exp((int(grade) - 1) * w[5]) + 1);
}

double nextDifficulty(double difficulty, Grade grade)
{
    const double delta = -w[6] * (int(grade) - 3);
    const double next = difficulty + fixed8(delta * (10 - difficulty) / 9);
    // Mean reversion towards the difficulty of a first Easy.
    return clamp(fixed8(w[7] * initialDifficulty(Grade::Easy) + (1 - w[7]) * next), 1, 10);
}

double recallStability(double difficulty, double stability, double recall, Grade grade)
{
    const double hardPenalty = grade == Grade::Hard ? w[15] : 1;
    const double easyBonus = grade == Grade::Easy ? w[16] : 1;
    return fixed8(
        clamp(stability * (1 + std::exp(w[8]) * (11 - difficulty) * std::pow(stability, -w[9]) *
                                   (std::exp((1 - recall) * w[10]) - 1) * hardPenalty * easyBonus),
              minimumStability, maximumStability));
}

double forgetStability(double difficulty, double stability, double recall)
{
    return fixed8(clamp(w[11] * std::pow(difficulty, -w[12]) *
                            (std::pow(stability + 1, w[13]) - 1) * std::exp((1 - recall) * w[14]),
                        minimumStability, maximumStability));
}

int interval(double stability)
{
    return int(std::min(std::max(1.0, std::round(stability * intervalModifier())),
                        double(maximumInterval)));
}

// The four answers' cards at once: their intervals are kept apart, Again < Hard < Good < Easy.
std::array<Card, 4> outcomes(const Card &card, int day)
{
    std::array<Card, 4> next;
    next.fill(card);
    const int elapsed = card.reviewed ? std::max(0, day - card.lastDay) : 0;
    for (int g = 1; g <= 4; ++g) {
        Card &c = next[g - 1];
        const auto grade = Grade(g);
        if (!card.reviewed) {
            c.difficulty = clamp(initialDifficulty(grade), 1, 10);
            c.stability = initialStability(grade);
        } else {
            const double recall = retrievability(elapsed, card.stability);
            c.difficulty = nextDifficulty(card.difficulty, grade);
            c.stability = grade == Grade::Again
                              ? clamp(card.stability, minimumStability,
                                      forgetStability(card.difficulty, card.stability, recall))
                              : recallStability(card.difficulty, card.stability, recall, grade);
            if (grade == Grade::Again)
                ++c.lapses;
        }
        c.reviewed = true;
        ++c.reps;
        c.lastDay = day;
    }
    int again = interval(next[0].stability), hard = interval(next[1].stability);
    int good = interval(next[2].stability), easy = interval(next[3].stability);
    again = std::min(again, hard);
    hard = std::max(hard, again + 1);
    good = std::max(good, hard + 1);
    easy = std::max(easy, good + 1);
    const int days[4] = {again, hard, good, easy};
    for (int g = 0; g < 4; ++g) {
        next[g].scheduledDays = days[g];
        next[g].dueDay = day + days[g];
    }
    return next;
}

} // namespace

Card review(const Card &card, Grade grade, int day)
{
    return outcomes(card, day)[int(grade) - 1];
}

std::array<int, 4> nextIntervals(const Card &card, int day)
{
    const std::array<Card, 4> next = outcomes(card, day);
    return {next[0].scheduledDays, next[1].scheduledDays, next[2].scheduledDays,
            next[3].scheduledDays};
}

} // namespace ReviewSchedule
