#!/usr/bin/env python3
"""Counts the known kinds of fault in the Bulgarian paradigms of a built content database.

Usage: scripts/bulgarian-faults.py [DATABASE] [--tool LUMORA_CONTENT] [--examples N]
                                   [--freedict DICT_DZ]

The meanings are read through the content tool's export (the database stores them scrambled);
the forms rows straight from the words table. Every count should be 0; the first examples of
each are printed so that a count can be checked by eye. The run fails (exit status 1) while a
count is above 0, but those named in NOT_YET_GATING.
"""

import argparse
import gzip
import os
import re
import sqlite3
import subprocess
import sys
import tempfile
from collections import defaultdict

# Counts printed but not failing the run: a new check whose faults are still being mended goes
# here by its name until its count is 0. Keep it short, and empty when you can.
NOT_YET_GATING = set()

BULGARIAN_DICTIONARY = 3
BULGARIAN_ENGLISH = 2
VOWELS = "аеиоуъюяѝ"

# Verbs of our own table whose stress falls on the ending in the present: the norm of their
# imperfect is -ах/-ях (печах, държах).
END_STRESSED = ["пека", "сека", "влека", "река", "лежа", "държа", "мълча", "тъка", "тека"]
COUNTED_ANYWAY = {"бог", "орел", "човек"}
# 2nd conjugation verbs whose aorist keeps the stress on the ending, -ах/-ях, which is also
# their imperfect (вървях, лежах): those of our table, and the grammar's others the table lacks.
STRESSED_AORIST_TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir,
                                     "tools", "contenttool", "bulgarianirregulars.tsv")
STRESSED_AORIST_OTHERS = {"буча", "дружа"}
VERB_PREFIXES = re.compile(
    "(?:въз|вз|в|до|за|из|над|на|обез|об|о|от|под|по|пре|при|про|раз|съ|с|у)+")


def stressed_aorist_verbs(path):
    verbs = set(STRESSED_AORIST_OTHERS)
    with open(path, encoding="utf-8") as table:
        for line in table:
            fields = line.rstrip("\n").split("\t")
            if len(fields) > 3 and fields[0] == "verb" and not fields[1].startswith("*") \
                    and fields[2].endswith("иш") and fields[3].split(",")[0][-2:] in ("ах", "ях"):
                verbs.add(fields[1])
    return verbs


def is_stressed_aorist_verb(word, verbs):
    # The verb itself or a prefixed one on it (извървя, забуча).
    return any(word == verb or (word.endswith(verb) and
                                VERB_PREFIXES.fullmatch(word[:-len(verb)]))
               for verb in verbs)


def unescape(field):
    out, i = [], 0
    while i < len(field):
        c = field[i]
        if c == "\\" and i + 1 < len(field):
            out.append({"n": "\n", "t": "\t", "r": "\r", "\\": "\\"}.get(field[i + 1], field[i + 1]))
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def export_meanings(tool, database):
    with tempfile.TemporaryDirectory() as directory:
        target = os.path.join(directory, "export.tsv")
        subprocess.run([tool, "export", database, target], check=True, stdout=subprocess.DEVNULL)
        entries = {}
        with open(target, encoding="utf-8") as tsv:
            next(tsv)
            for line in tsv:
                word, dictionary, meaning = line.rstrip("\n").split("\t")
                entries[(unescape(word), int(dictionary))] = unescape(meaning)
        return entries


SENSE = re.compile(r"^(\d+)\.\s+(?:\(([^)]{1,24})\)\s*)?(.*)$")
HEADING = re.compile(r"^(I|II|III|IV|V|VI|VII|VIII|IX|X)\.\s*(.*)$")


def side_by_side_pairs(dict_dz, aspects):
    """The aspect pairs FreeDict writes side by side: a perfective and an imperfective in -м
    next to each other in one line of translations, the imperfective derived from the
    perfective's stem (кажа, казвам; дам, давам; отида, отивам), so that near synonyms side by
    side (сътворя, създавам; отвърна, отговарям) and a prefixed perfective beside its simple
    verb, which has a pair of its own (изпрося, прося: изпросвам), are not counted."""
    pairs = set()
    with gzip.open(dict_dz, "rt", encoding="utf-8") as text:
        for line in text:
            line = re.sub(r"^\d+\.\s*", "", line.strip().replace("\u0301", ""))
            words = [w.strip() for w in line.split(",")]
            for a, b in zip(words, words[1:]):
                if {aspects.get(a), aspects.get(b)} != {"св. вид", "несв. вид"}:
                    continue
                perfective, imperfective = (a, b) if aspects[a] == "св. вид" else (b, a)
                common = len(os.path.commonprefix([perfective, imperfective]))
                if imperfective.endswith("м") and common >= max(2, len(perfective) - 3):
                    pairs.add((perfective, imperfective))
    return pairs


ACUTE = "\u0301"


def split_forms(text):
    """The forms of a cell, lower case and without stress marks; a variant after its norm
    (печах (печех)) is left out."""
    forms = []
    for cell in text.replace(ACUTE, "").split(","):
        cell = cell.strip()
        variant = re.match(r"^(.*?)\s*\((.*)\)$", cell)
        if variant:
            forms.append(variant.group(1).strip().lower())
        else:
            forms.append(cell.lower())
    return forms


def sections_of(meaning):
    """The meaning's sections as (part of speech, {label: [forms]}, [plain lines])."""
    sections = []
    current = None
    table = None  # (heading cells, rows)

    def flush_table():
        nonlocal table
        if table is None or current is None:
            table = None
            return
        heading, rows = table
        name = heading[0]
        columns = heading[1:]
        for row in rows:
            for column, cell in zip(columns, row[1:]):
                if row[0].startswith("член"):
                    label = (name + " " + column).strip() + " член."
                else:
                    label = (name + " " + column).strip() if name else column
                current[1].setdefault(label, []).extend(
                    [f for f in split_forms(cell) if f not in ("—", "")])
        table = None

    for raw in meaning.split("\n"):
        line = raw.strip()
        heading = HEADING.match(line)
        if heading:
            flush_table()
            current = (heading.group(2).strip(), {}, [])
            sections.append(current)
            continue
        if current is None:
            current = ("", {}, [])
            sections.append(current)
        if line.startswith("||"):
            flush_table()
            table = ([c.strip() for c in line[2:].split("|")], [])
            continue
        if line.startswith("|") and table is not None:
            table[1].append([c.strip() for c in line[1:].split("|")])
            continue
        flush_table()
        sense = SENSE.match(line)
        if sense and sense.group(2):
            current[1].setdefault(sense.group(2), []).extend(split_forms(sense.group(3)))
        else:
            current[2].append(line)
    flush_table()
    return sections


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser.add_argument("database", nargs="?", default=os.path.join(root, "data", "content-all.db"))
    parser.add_argument("--tool", default=os.path.join(root, "build-test", "tools", "contenttool",
                                                       "lumora-content"))
    parser.add_argument("--examples", type=int, default=5)
    parser.add_argument("--sample", type=int, default=0,
                        help="print this many labelled verbs drawn at random, to check by hand")
    parser.add_argument("--seed", type=int, default=21)
    parser.add_argument("--freedict", default="/usr/share/dictd/freedict-eng-bul.dict.dz",
                        help="FreeDict's English / Bulgarian .dict.dz, for the pairs it lists")
    args = parser.parse_args()

    entries = export_meanings(args.tool, args.database)
    db = sqlite3.connect("file:" + args.database + "?mode=ro", uri=True)
    forms_of = defaultdict(set)
    is_form = set()
    for form, lemma in db.execute(
            "SELECT f.word, l.word FROM words f JOIN words l ON l._id = f.inflection_of"):
        forms_of[lemma].add(form)
        is_form.add(form)
    db.close()

    faults = defaultdict(list)
    counted = set()

    def fault(kind, example):
        # One count a word and kind: "бдя: бдялия, бдялият" is one fault of бдя.
        word = example.split(":")[0]
        if (kind, word) not in counted:
            counted.add((kind, word))
            faults[kind].append(example)

    stressed_aorist = stressed_aorist_verbs(STRESSED_AORIST_TABLE)
    verbs = nouns = 0
    stressed_entries = stress_marks = 0
    gendered = aspected = paired = 0
    labelled_verbs = []
    aspect_of = {}
    pair_of = {}
    genders = ("м. р.", "ж. р.", "ср. р.", "мн. ч.")
    aspect_labels = ("св. вид", "несв. вид", "несв. и св. вид")
    for (word, dictionary), meaning in sorted(entries.items()):
        if dictionary != BULGARIAN_DICTIONARY:
            continue
        sections = sections_of(meaning)
        marks = [s[0] for s in sections]
        if ACUTE in meaning:
            stressed_entries += 1
            stress_marks += meaning.count(ACUTE)
            # A mark stands after a vowel, once a word.
            for form in re.findall(r"[\w\u0301-]+", meaning):
                if ACUTE in form and (form.count(ACUTE) > 1 or
                                      form[form.index(ACUTE) - 1].lower() not in VOWELS):
                    fault("stress mark not after one vowel", word + ": " + form)
        if "гл." in marks and "прил." in marks:
            fault("verb lemma with an adjective paradigm", word)
        for mark, slots, lines in sections:
            if mark == "същ.":
                nouns += 1
                if lines and lines[0] in genders:
                    gendered += 1
                # A noun with a vocative names a person, who takes no count form; the count
                # forms of бог, орел and човек are the grammar's own (пет човека).
                if "бройна форма" in slots and "звателна форма" in slots \
                        and word not in COUNTED_ANYWAY:
                    fault("count form on a person noun", word)
                continue
            if mark != "гл.":
                continue
            verbs += 1
            note = lines[0] if lines else ""
            if note.split(";")[0] in aspect_labels:
                aspected += 1
                paired += 1 if "{{" in note else 0
                labelled_verbs.append((word, note))
                aspect_of[word] = note.split(";")[0]
                link = re.search(r"\{\{(.*?)\}\}", note)
                if link:
                    pair_of[word] = link.group(1)
            present = slots.get("сег. вр. ед.ч.", [])
            present_plural = slots.get("сег. вр. мн.ч.", [])
            aorist = slots.get("мин. св. вр. ед.ч.", [])
            imperfect = slots.get("мин. несв. вр. ед.ч.", [])
            stem = word[:-1]
            second = len(present) > 1 and present[1].endswith("иш")
            if second and aorist and imperfect and aorist[0] == imperfect[0] \
                    and aorist[0][-2:] in ("ях", "ах") and stem + "их" in forms_of[word] \
                    and not is_stressed_aorist_verb(word, stressed_aorist):
                fault("2nd conjugation: imperfect shown as the aorist though -их is listed",
                      word + ": " + aorist[0])
            passive = slots.get("мин. страд. прич.", [])
            if passive and len(present_plural) == 3 and passive[0] == present_plural[2] \
                    and not word.endswith("на"):
                fault("passive participle equal to the 3rd person plural", word + ": " + passive[0])
            if re.search(r"(ая|ея|яя)$", word) and present and len(present) > 1 \
                    and present[1].endswith("еш"):
                if aorist and aorist[0].endswith("ех"):
                    fault("-ая/-ея/-ияя verb with an aorist in -ех", word + ": " + aorist[0])
                participle = slots.get("мин. деят. св. прич.", [])
                if participle and participle[0].endswith("ел"):
                    fault("-ая/-ея/-ияя verb with an aorist participle in -ел",
                          word + ": " + participle[0])
            # The я of a 3rd conjugation stem stays (вечеряли); the alternating я is that of
            # the 1st and 2nd (видели, not видяли).
            third = len(present) > 1 and present[1][-2:] in ("аш", "яш")
            for label in () if third else ("мин. деят. св. прич.", "мин. страд. прич.",
                          "мин. деят. св. прич. член.", "мин. страд. прич. член."):
                for form in slots.get(label, []):
                    if re.search("[^" + VOWELS + "]я[лн](и|ия|ият|ите)$", form):
                        kind = "active" if "деят" in label else "passive"
                        fault("я kept before -и in a " + kind + " participle", word + ": " + form)
            if word in END_STRESSED and imperfect and imperfect[0].endswith("ех"):
                fault("end-stressed verb with the imperfect in -ех as the norm",
                      word + ": " + imperfect[0])
            for label, forms in slots.items():
                if label.startswith("мин. деят. несв. прич."):
                    if label.endswith("член.") or any(
                            re.search(r"(ия|ият|та|то|те)$", f) for f in forms):
                        fault("articled imperfect participle", word + ": " + ", ".join(forms))
            if word == "съм" and any("билият" in forms for forms in slots.values()):
                fault("билият", word)
            if any(line.startswith("св. вид") for line in lines):
                for label in ("сег. деят. прич.", "деепричастие", "отглаголно същ."):
                    if label in slots:
                        fault("perfective verb with a " + label, word)
    # A form filed as an entry of its own: an articled form whose base is a lemma or form.
    for (word, dictionary), meaning in entries.items():
        if dictionary != BULGARIAN_DICTIONARY:
            continue
        for article in ("ите", "ата", "ото", "ята", "ият"):
            base = word[:-len(article)]
            if word.endswith(article) and len(base) > 2 and "(форми)" in meaning and (
                    (base + "и", BULGARIAN_DICTIONARY) in entries or base + "и" in is_form):
                fault("a form filed as its own entry", word)
                break
    own = {
        "баща's vocative": ("баща", "звателна форма", "бащо"),
        "божи's articled masculine": ("божи", "м.р. член.", "божият"),
        "бряг's count form": ("бряг", "бройна форма", "бряга"),
    }
    for kind, (word, label, expected) in own.items():
        meaning = entries.get((word, BULGARIAN_DICTIONARY), "")
        found = [f for s in sections_of(meaning) for l, fs in s[1].items() if l.startswith(label)
                 for f in fs]
        if expected not in found:
            fault(kind + " is not " + expected, word + ": " + ", ".join(found))

    kinds = [
        "2nd conjugation: imperfect shown as the aorist though -их is listed",
        "passive participle equal to the 3rd person plural",
        "-ая/-ея/-ияя verb with an aorist in -ех",
        "-ая/-ея/-ияя verb with an aorist participle in -ел",
        "я kept before -и in a active participle",
        "я kept before -и in a passive participle",
        "verb lemma with an adjective paradigm",
        "end-stressed verb with the imperfect in -ех as the norm",
        "articled imperfect participle",
        "билият",
        "perfective verb with a сег. деят. прич.",
        "perfective verb with a деепричастие",
        "perfective verb with a отглаголно същ.",
        "count form on a person noun",
        "a form filed as its own entry",
        "stress mark not after one vowel",
    ] + [kind + " is not " + expected for kind, (_, _, expected) in own.items()]
    print(f"{verbs} verb and {nouns} noun sections in the Bulgarian Dictionary")
    print(f"gender on {gendered} of {nouns} nouns ({100.0 * gendered / max(nouns, 1):.2f} %)")
    print(f"aspect on {aspected} of {verbs} verbs ({100.0 * aspected / max(verbs, 1):.2f} %), "
          f"{paired} with the pair linked")
    print(f"stress shown in {stressed_entries} entries, {stress_marks} marks")
    if os.path.exists(args.freedict):
        listed = sorted(side_by_side_pairs(args.freedict, aspect_of))
        linked = [(p, i) for p, i in listed if pair_of.get(p) == i or pair_of.get(i) == p]
        print(f"pair linked on {len(linked)} of the {len(listed)} aspect pairs FreeDict writes "
              f"side by side ({100.0 * len(linked) / max(len(listed), 1):.1f} %)")
        for p, i in [pair for pair in listed if pair not in linked][:args.examples]:
            print(f"          {p} / {i}: {pair_of.get(p, '-')} / {pair_of.get(i, '-')}")
    if args.sample:
        import random
        random.seed(args.seed)
        for word, note in random.sample(labelled_verbs, min(args.sample, len(labelled_verbs))):
            print(f"  sample  {word}: {note}")
    total = 0
    for kind in kinds + sorted(set(faults) - set(kinds)):
        found = faults.get(kind, [])
        gating = kind not in NOT_YET_GATING
        total += len(found) if gating else 0
        print(f"{len(found):6d}  {kind}" + ("" if gating or not found else "  (not gating)"))
        for example in found[:args.examples]:
            print(f"          {example}")
    return 1 if total else 0


if __name__ == "__main__":
    sys.exit(main())
