// The reference schedule: ts-fsrs (long-term scheduler, no fuzz) over the answer sequences of a
// JSON file. Usage: node fsrsreference.cjs NODE_MODULES SEQUENCES.json
// Each sequence is a list of [days after the previous answer, grade 1-4]; prints, for every
// answer, one line "sequence answer stability difficulty scheduled_days due_day reps lapses".
'use strict';
const path = require('path');
const fs = require('fs');
const { fsrs, createEmptyCard } = require(path.resolve(process.argv[2], 'ts-fsrs'));
const sequences = JSON.parse(fs.readFileSync(process.argv[3], 'utf8'));
const day = 24 * 60 * 60 * 1000;
const start = Date.UTC(2026, 0, 5, 9, 30, 0);
const scheduler = fsrs({ enable_short_term: false, enable_fuzz: false });
sequences.forEach((answers, s) => {
    let card = createEmptyCard(new Date(start));
    let elapsed = 0;
    answers.forEach(([after, grade], a) => {
        elapsed += after;
        const now = new Date(start + elapsed * day);
        card = scheduler.next(card, now, grade).card;
        const due = Math.round((card.due.getTime() - start) / day);
        console.log([s, a, card.stability, card.difficulty, card.scheduled_days, due, card.reps,
                     card.lapses].join(' '));
    });
});
