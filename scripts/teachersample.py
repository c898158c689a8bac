#!/usr/bin/env python3
"""Prints a seeded sample of entries of two content databases side by side, for a teacher's read.

    python3 scripts/teachersample.py BEFORE.db AFTER.db LUMORA_CONTENT eb|ed|top|1-5 [--seed N]
                                     [--chars N]

eb: 40 English / Bulgarian entries; ed: 40 English dictionary entries; top: 40 English /
Bulgarian entries among the 1,000 commonest English words (the database's word_frequency); a
number 1 to 5: 40 entries of that dictionary (1 English / Bulgarian, 2 Bulgarian / English, 3
the Bulgarian Dictionary, 4 the thesaurus, 5 the English dictionary), drawn from the headwords
both databases hold, sorted, by Python's random.Random(seed).sample. Each entry shows its
transcription and meaning (its first --chars characters, 700 unless told) before, and after
when it changed.
"""
import random
import sqlite3
import sys

import contentexport


def load(database, tool):
    entries = contentexport.by_dictionary(database, tool)
    db = sqlite3.connect(database)
    transcriptions = dict(db.execute(
        'SELECT word, transcription FROM words WHERE inflection_of = 0'))
    return entries, transcriptions, db


def main():
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    before_db, after_db, tool, which = sys.argv[1:5]
    seed = int(sys.argv[sys.argv.index('--seed') + 1]) if '--seed' in sys.argv else 3333
    before, before_ipa, db = load(before_db, tool)
    after, after_ipa, _ = load(after_db, tool)
    chars = int(sys.argv[sys.argv.index('--chars') + 1]) if '--chars' in sys.argv else 700
    dictionary = int(which) if which.isdigit() else 5 if which == 'ed' else 1
    if which == 'top':
        ranked = [w for w, _ in db.execute('SELECT word, rank FROM word_frequency ORDER BY rank')
                  if w.isascii() and w.isalpha()]
        pool = [w for w in ranked if w in before[1] and w in after[1]][:1000]
    else:
        pool = sorted(set(before[dictionary]) & set(after[dictionary]))
    for number, word in enumerate(random.Random(seed).sample(pool, 40), 1):
        print(f'=== {number}. {word}\n--- before /{before_ipa.get(word, "")}/\n'
              f'{before[dictionary][word][:chars]}')
        if after[dictionary][word] != before[dictionary][word] or \
                after_ipa.get(word) != before_ipa.get(word):
            print(f'--- after /{after_ipa.get(word, "")}/\n{after[dictionary][word][:chars]}')
        else:
            print('--- after: same')


if __name__ == '__main__':
    main()
