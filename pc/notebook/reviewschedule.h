#pragma once

#include <array>

// The review schedule of the saved words: FSRS (Free Spaced Repetition Scheduler, version 6
// with its published default parameters), in whole days. FSRS rather than SM-2 because it
// models each word's memory (stability, difficulty) and spaces the reviews so that about nine
// in ten are remembered, which asks fewer reviews for the same recall than SM-2's fixed ease
// factors, and because a word answered Again is not kept short for good ("ease hell"). Day
// numbers are the caller's (the notebook counts local calendar days); a review on the day a
// word falls due is exactly on time.
namespace ReviewSchedule {

enum class Grade : int { Again = 1, Hard = 2, Good = 3, Easy = 4 };

struct Card
{
    bool reviewed = false; // false for a new card, which is due at once
    double stability = 0;  // days until recall falls to 90%
    double difficulty = 0; // 1 to 10
    int reps = 0;
    int lapses = 0;
    int lastDay = 0;       // the day of the last review
    int scheduledDays = 0; // the interval the last review gave
    int dueDay = 0;        // lastDay + scheduledDays
};

// The card after an answer on the given day.
Card review(const Card &card, Grade grade, int day);

// The intervals in days each of the four grades would give on that day, Again first.
std::array<int, 4> nextIntervals(const Card &card, int day);

} // namespace ReviewSchedule
