#!/usr/bin/env python3
"""Reports two shares of the Bulgarian Dictionary (dictionary 3) of a built content database.

Usage: scripts/bulgarian-dictionary-shares.py DATABASE

- entries with no meaning: neither synonyms, nor English equivalents (the "(англ.)" list or the
  learner's core's "(англ. ...)" by sense), nor a definition: a table of forms at most;
- headwords showing their stress: a transcription with a stress mark (U+0301), which the word
  page shows under the headword.
"""

import sqlite3
import sys

KEYS = [bytes([0x5A, 0xC3, 0x17, 0x9E]), bytes([0x2B, 0x74, 0xE1, 0x68])]


def main():
    db = sqlite3.connect(f"file:{sys.argv[1]}?mode=ro", uri=True)
    total = empty = stressed = 0
    for meaning_id, blob, transcription in db.execute(
            "SELECT meanings._id, meanings.meaning_blob, words.transcription FROM links "
            "JOIN words ON words._id = links.word_id "
            "JOIN meanings ON meanings._id = links.meaning_id WHERE links.dictionary_id = 3"):
        key = KEYS[meaning_id & 1]
        text = bytes(b ^ key[i % 4] for i, b in enumerate(blob)).decode("utf-8")
        total += 1
        empty += "(синоними)" not in text and "(англ." not in text
        stressed += "\u0301" in (transcription or "")
    print(f"Bulgarian Dictionary: {total} entries")
    print(f"  with no meaning: {empty} ({100 * empty / total:.1f} %)")
    print(f"  headwords showing their stress: {stressed} ({100 * stressed / total:.1f} %)")


if __name__ == "__main__":
    main()
