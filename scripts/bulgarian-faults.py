#!/usr/bin/env python3
"""Counts the known kinds of fault in the Bulgarian paradigms of a built content database.

Usage: scripts/bulgarian-faults.py [DATABASE] [--tool LUMORA_CONTENT] [--examples N]
                                   [--freedict DICT_DZ]
       scripts/bulgarian-faults.py DATABASE --entries 40 [--seed N] [--entries-from OTHER.db]

The meanings are read through the content tool's export (the database stores them scrambled);
the forms rows straight from the words table; mythes-bg, hunspell-bg, FreeDict and our own
tables (bulgarianirregulars.tsv, bulgarianenglish.txt) for what the checks compare with. Every
count should be 0; the first examples of each are printed so that a count can be checked by eye,
and what a check finds that is right is listed under it as explained, with the reason. A count
marked "for information" is no fault and does not fail the run, nor do those named in
NOT_YET_GATING. --entries prints seeded random
entries of the three Bulgarian dictionaries for a teacher's reading instead.
"""

import argparse
import gzip
import os
import re
import sqlite3
import sys
from collections import defaultdict

import contentexport
import languagedata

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
# The tool's verbal prefixes, any number together (the tool takes two at the most).
VERB_PREFIXES = re.compile(
    "(?:" + "|".join(languagedata.words("bulgarianverbprefixes.txt")) + ")+")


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


def export_meanings(tool, database):
    return {(word, dictionary): meaning
            for word, dictionary, meaning in contentexport.rows(database, tool)}


SENSE = re.compile(r"^(\d+)\.\s+(?:\(([^)]{1,%d})\)\s*)?(.*)$" % languagedata.label_limit())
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


# The classes a teacher marks in the Bulgarian entries (function words, verbs without an object,
# reflexive verbs, aspect, plurals, the English line, Bulgarian / English sections, participles,
# stress). Each check names its source; words a check finds that are right are explained.
THESAURUS = 4
OWN_BULGARIAN = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "tools",
                             "contenttool", "bulgarianenglish.txt")
MYTHES = "/usr/share/mythes/th_bg_BG_v2.dat"
HUNSPELL = "/usr/share/hunspell/bg_BG.dic"
# The word list's flags of the verbs of becoming in -ея, which take no object.
BECOMING_FLAGS = {row[0] for row in languagedata.rows("hunspellflags.txt") if row[1] == "becoming"}
# The tool's closed classes of parts of speech, and those of them that never inflect.
CLOSED = {row[0] for row in languagedata.rows("bulgarianparts.txt") if row[1] != "open"}
INVARIABLE_CLASSES = {row[0] for row in languagedata.rows("bulgarianparts.txt")
                      if row[1] == "invariable"}
# mythes-bg's tags and the tool's marks for them.
MYTHES_TAGS = {"(" + row[0] + ")": row[1] for row in languagedata.rows("mythestags.txt")}


def mythes_parts(path=MYTHES):
    """headword -> parts of speech mythes-bg tags it with, in its order."""
    parts = defaultdict(list)
    headword = None
    with open(path, encoding="utf-8", errors="replace") as dat:
        next(dat)
        for line in dat:
            fields = line.rstrip("\n").split("|")
            if not line.startswith("("):
                headword = fields[0]
                parts.setdefault(headword, [])
                continue
            tag = fields[0]
            mark = MYTHES_TAGS.get(tag, "мест." if tag.endswith("мест.)") else
                                   "числ." if tag.startswith("(числ.") else "")
            if mark and mark not in parts[headword]:
                parts[headword].append(mark)
    return parts


# WordNet's verb frames with nothing after the verb but an adjective, a noun it describes or a
# preposition; the others give it an object, a clause or an infinitive.
FRAMES_WITHOUT_OBJECT = {1, 2, 3, 4, 6, 7, 12, 13, 22, 23, 27}


def wordnet_objects(path="/usr/share/wordnet/data.verb"):
    """English verb (lower case, spaces) -> whether a sense of it takes an object by its frames;
    verbs without frames are left out."""
    takes = {}
    with open(path, encoding="latin-1") as data:
        for line in data:
            if line.startswith(" "):
                continue
            fields = line.split(" | ")[0].split()
            count = int(fields[3], 16)
            words = [fields[4 + 2 * i].lower().replace("_", " ") for i in range(count)]
            i = 4 + 2 * count
            i += 1 + 4 * int(fields[i])
            if i >= len(fields):
                continue
            frames = int(fields[i])
            i += 1
            for _ in range(frames):
                frame, number = int(fields[i + 1]), int(fields[i + 2], 16)
                i += 3
                for n, word in enumerate(words, 1):
                    if number in (0, n):
                        takes[word] = takes.get(word, False) or \
                            frame not in FRAMES_WITHOUT_OBJECT
    return takes


def hunspell_flags(path=HUNSPELL):
    flags = {}
    with open(path, encoding="utf-8", errors="replace") as dic:
        next(dic)
        for line in dic:
            word, _, flag = line.strip().partition("/")
            flags[word] = flag
    return flags


def table_lists(path=STRESSED_AORIST_TABLE):
    """Our table's invariable words (word -> part of speech), the -ея verbs that take an object,
    the stress corrections (word -> stressed) and the marked words (word -> register)."""
    invariables, objects, stresses, registers = {}, set(), {}, {}
    intransitives = set()
    with open(path, encoding="utf-8") as table:
        for line in table:
            f = line.rstrip("\n").split("\t")
            if f[0] == "invariable":
                for word in f[2].split():
                    invariables[word] = f[1]
            elif f[0] == "object":
                objects.update(f[1].split())
            elif f[0] == "intransitive":
                intransitives.update(f[1].split())
            elif f[0] == "stress":
                for word in f[2].split():
                    stresses[word.replace(ACUTE, "")] = word
            elif f[0] == "register":
                for word in f[2].split():
                    registers[word] = f[1]
    return invariables, objects, stresses, registers, intransitives


def freedict_stress(dict_dz):
    """Bulgarian word -> its stressed spelling where FreeDict's marks of it agree, the grave
    accent read as the acute, as the tool reads them."""
    spellings = defaultdict(set)
    with gzip.open(dict_dz, "rt", encoding="utf-8", errors="replace") as text:
        for token in re.findall(r"[\w\u0300\u0301]+", text.read()):
            token = token.replace("\u0300", ACUTE)
            if ACUTE in token and re.fullmatch(r"[а-яѝ\u0301]+", token):
                spellings[token.replace(ACUTE, "")].add(token)
    return {w: next(iter(s)) for w, s in spellings.items() if len(s) == 1}


def headings(meaning):
    return [m.group(2).strip() for m in map(HEADING.match, meaning.split("\n")) if m]


def section_texts(meaning):
    """(part of speech, text) of each section."""
    out, current, lines = [], "", []
    for line in meaning.split("\n"):
        heading = HEADING.match(line.strip())
        if heading:
            if lines or current:
                out.append((current, "\n".join(lines)))
            current, lines = heading.group(2).strip(), []
        else:
            lines.append(line)
    out.append((current, "\n".join(lines)))
    return [s for s in out if s[0] or s[1].strip()]


def english_of(meaning):
    """The English equivalents of a Bulgarian / English entry in its order."""
    english, seen = [], set()
    for line in meaning.split("\n"):
        sense = re.match(r"^\d+\.\s+(?:\([^)]*\)\s*)?(.*)$", line)
        if not sense:
            continue
        for word in sense.group(1).split(" — ")[0].split(","):
            word = word.strip()
            if word and word.lower() not in seen:
                seen.add(word.lower())
                english.append(word)
    return english


def plural_cell(text):
    row = re.search(r"^\| нечленувана форма \| [^|]+ \| ([^|\n]*)", text, re.M)
    return row.group(1).strip() if row else None


def fleeting_stem(word):
    if len(word) >= 4 and word[-2] in "ъе" and word[-3] not in VOWELS and word[-1] not in VOWELS:
        return word[:-2] + word[-1]
    return ""


CURATED_BULGARIAN = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "tools",
                                 "contenttool", "bulgariancore")


def equivalents_of(text):
    """A Bulgarian / English sense's English equivalents: the comma list after its labels and
    before its explanation (" — ") or example (a quotation)."""
    text = text.strip()
    while text.startswith("("):
        depth = 0
        for i, c in enumerate(text):
            depth += {"(": 1, ")": -1}.get(c, 0)
            if depth == 0:
                break
        text = text[i + 1:].strip()
    text = text.split(" — ")[0].split(' "')[0]
    return [e.strip() for e in text.split(", ") if e.strip()]


def curated_equivalents():
    """The equivalent lists written by hand, in the order their writer gave: the core's en: lines
    and our own Bulgarian / English entries' senses."""
    lists = set()
    for name in sorted(os.listdir(CURATED_BULGARIAN)):
        if name.endswith(".txt"):
            with open(os.path.join(CURATED_BULGARIAN, name), encoding="utf-8") as core:
                lists.update(tuple(equivalents_of(line[3:])) for line in core
                             if line.startswith("en:"))
    with open(OWN_BULGARIAN, encoding="utf-8") as own:
        lists.update(tuple(equivalents_of(m.group(1))) for m in
                     (re.match(r"^\d+\.\s+(.*)$", line) for line in own) if m)
    return lists


def freedict_comma_headwords(dict_dz):
    """FreeDict's English headwords with a comma in them (two beers, please): one equivalent
    where they are inverted, not a list."""
    if not os.path.exists(dict_dz):
        return set()
    with gzip.open(dict_dz, "rt", encoding="utf-8", errors="replace") as text:
        return {m.group(1) for m in re.finditer(r"(?m)^([^\n/<]*, [^\n/<]*?)\s+(?:/[^/\n]*/\s*)?<",
                                                 text.read())}


def rare_first_equivalents(bulgarian_english, ranks, dict_dz):
    """Senses of Bulgarian / English whose first English equivalent is not among the frequency
    list's 30,000 commonest words while a later one is among its 5,000 (unmeet before indecent);
    those written by hand keep their writer's order and are explained."""
    found, explained = [], defaultdict(list)
    curated = curated_equivalents()
    phrases = freedict_comma_headwords(dict_dz)
    listed = 0
    for word, meaning in sorted(bulgarian_english.items()):
        for line in meaning.split("\n"):
            sense = re.match(r"^\d+\.\s+(.*)$", line)
            equivalents = equivalents_of(sense.group(1)) if sense else []
            if len(equivalents) < 2:
                continue
            listed += 1
            rank = [ranks.get(e.lower(), 0) for e in equivalents]
            if 0 < rank[0] <= 30000 or not any(0 < r <= 5000 for r in rank[1:]):
                continue
            if ", ".join(equivalents) in phrases:
                explained["one FreeDict headword with a comma in it, one equivalent and no "
                          "list"].append(word)
            elif tuple(equivalents) in curated:
                explained["written by hand, in the order a teacher says them (a phrase the "
                          "list cannot rank, one's own before my)"].append(word)
            else:
                found.append(word + ": " + line)
    return listed, found, explained


def teacher_classes(entries, forms_of, transcriptions, dict_dz, frequency_words=()):
    """kind -> faults, and kind -> {reason: words} for what the checks find right."""
    faults = defaultdict(list)
    explained = defaultdict(lambda: defaultdict(list))
    mythes = mythes_parts()
    flags = hunspell_flags()
    invariables, objects, table_stress, registers, intransitives = table_lists()
    dictionary = {w: m for (w, d), m in entries.items() if d == BULGARIAN_DICTIONARY}
    bulgarian_english = {w: m for (w, d), m in entries.items() if d == BULGARIAN_ENGLISH}
    thesaurus = {w: m for (w, d), m in entries.items() if d == THESAURUS}

    def closed_word(word):
        parts = mythes.get(word, [])
        return word in invariables or (parts and set(parts) <= INVARIABLE_CLASSES)

    # Function words and adverbs with a noun or adjective table.
    kind_function = "function word with a noun or adjective table (не, но, как, защо)"
    kind_adverb = "adverb in -о headed as a noun (много, повече)"
    for word, meaning in dictionary.items():
        tabled = [pos for pos, text in section_texts(meaning)
                  if pos in ("същ.", "прил.") and "||" in text]
        if not tabled or not closed_word(word):
            continue
        if flags.get(word):
            explained[kind_function]["hunspell-bg inflects it (flags " + flags[word] +
                                     "): a homograph of another part of speech"].append(word)
            continue
        faults[kind_adverb if word.endswith("о") and "същ." in tabled else kind_function].append(
            word + ": " + "/".join(tabled))

    # Verbs that take no object, and those used only with се.
    kind_passive = "passive participle on a verb that takes no object (закъснян, чудян)"
    kind_reflexive = "verb used only with се shown without it (чудя, нуждая)"
    reflexive_only = set()
    for word, meaning in bulgarian_english.items():
        if re.search(r"^1\. \(" + re.escape(word) + r" се\)", meaning, re.M) and \
                word not in mythes and word + " се" in mythes and word in dictionary:
            reflexive_only.add(word)
    for word, meaning in dictionary.items():
        if "гл." not in headings(meaning) and not meaning.startswith("||"):
            continue
        passive = re.search(r"^\| мин\. страд\. \|", meaning, re.M)
        becoming = word.endswith("ея") and any(f in flags.get(word, "") for f in BECOMING_FLAGS)
        if passive and becoming:
            if word in objects:
                explained[kind_passive]["takes an object all the same (our table's object "
                                        "list, checked against flag R)"].append(word)
            else:
                faults[kind_passive].append(word)
        if word in reflexive_only:
            if passive:
                faults[kind_passive].append(word)
            if not re.search(r"^\| 1 л\. \| \S+ СЕ \|", meaning, re.M):
                faults[kind_reflexive].append(word)

    # Verbs whose English equivalents, and those of their aspect pair and of the verb under
    # their prefix with its pair, all take no object by WordNet's frames (хъркам: snore), with a
    # passive participle no source gives as a word of its own; and our table's verbs of motion
    # and state (ходя, падна).
    kind_english = ("passive participle on a verb whose English equivalents take no object "
                    "(хъркам: snore, погивам: perish) or of our table's intransitive verbs (ходя)")
    takes_object = wordnet_objects()
    ranked = set(frequency_words)

    def pair_in(meaning):
        pair = re.search(r"вид: \{\{(.*?)\}\}", meaning)
        return pair.group(1) if pair else None

    def family(word):
        members = [word]
        for verb in [word] + [word[cut:] for cut in range(1, len(word) - 2)
                              if VERB_PREFIXES.fullmatch(word[:cut]) and
                              "гл." in headings(dictionary.get(word[cut:], ""))]:
            for member in (verb, pair_in(dictionary.get(verb, ""))):
                if member and member not in members:
                    members.append(member)
        return members

    def passive_of(word):
        row = re.search(r"^\| мин\. страд\. \| ([^|\s]+)", dictionary.get(word, ""), re.M)
        return row.group(1).replace(ACUTE, "") if row else None

    def attested(form):
        return form in flags or form in ranked or form in thesaurus or form in bulgarian_english

    for word, meaning in dictionary.items():
        if "гл." not in headings(meaning) or not passive_of(word):
            continue
        if word in intransitives:
            faults[kind_english].append(word + ": " + passive_of(word))
            continue
        members = family(word)
        passives = [p for p in map(passive_of, members) if p]
        if any(attested(p) for p in passives):
            continue
        english = [e for m in members for e in english_of(bulgarian_english.get(m, ""))]
        framed = [takes_object.get(e.lower()) for e in english]
        if any(framed) or not any(f is not None for f in framed):
            continue
        if word in objects:
            explained[kind_english]["takes an object in a use the English of the sources lacks "
                                    "(our table's object list, read one by one)"].append(word)
        else:
            faults[kind_english].append(word + ": " + passive_of(word))

    # Perfectives in по-…-ам (повикам: повиквам) labelled imperfective.
    kind_aspect = "perfective in по-…-ам labelled imperfective (повикам, почукам)"
    for word, meaning in dictionary.items():
        if word.startswith("по") and word.endswith("ам") and word[:-2] + "вам" in dictionary \
                and "гл." in headings(meaning) and re.search(r"^несв\. вид", meaning, re.M):
            pair = re.search(r"^несв\. вид; св\. вид: \{\{(.*?)\}\}", meaning, re.M)
            if pair:
                explained[kind_aspect]["the secondary imperfective of a perfective the note "
                                       "names (полягам: полегна)"].append(word)
            else:
                faults[kind_aspect].append(word + ": " + word[:-2] + "вам")

    # Masculine nouns that lose their ъ or е (ъгъл: ъгли) shown without the plural the list
    # gives; verbal nouns given a plural in -нета.
    kind_fleeting = "noun with a fleeting vowel shown without its plural (ъгъл, цикъл, възел)"
    kind_verbal = "verbal noun with a plural in -нета (потене, копане)"
    past = set()
    for word, meaning in dictionary.items():
        for row in re.findall(r"^\| 1 л\. \| ([^|]+) \|", meaning, re.M):
            past.add(row.strip().replace(ACUTE, "").lower())
    for word, meaning in dictionary.items():
        for pos, text in section_texts(meaning):
            if pos != "същ.":
                continue
            plural = plural_cell(text)
            stem = fleeting_stem(word)
            if plural == "—" and stem and stem + "и" in forms_of.get(word, set()):
                faults[kind_fleeting].append(word + ": " + stem + "и")
            if plural and plural.endswith("нета") and word.endswith("не"):
                base = word[:-2]
                if base + "х" in past or (base.endswith("е") and base[:-1] + "ях" in past):
                    faults[kind_verbal].append(word + ": " + plural)
                else:
                    explained[kind_verbal]["no verb's imperfect or aorist gives it: a noun of "
                                           "its own (агне, кафене, чене)"].append(word)

    # The "(англ.)" line against the order Bulgarian / English gives.
    kind_order = "(англ.) line not in Bulgarian / English's order"
    kind_first = "(англ.) line without Bulgarian / English's first translation"
    for word, meaning in dictionary.items():
        line = re.search(r"^\d+\. \(англ\.\) (.*)$", meaning, re.M)
        if not line or word not in bulgarian_english:
            continue
        shown = [w.strip() for w in line.group(1).split(",")]
        english = english_of(bulgarian_english[word])
        if english and english[0] not in shown:
            faults[kind_first].append(word + ": " + english[0])
        if english and shown != english[:12]:
            faults[kind_order].append(word + ": " + ", ".join(shown[:3]))

    # Bulgarian / English sections the Bulgarian word has no part of speech for.
    kind_foreign = ("Bulgarian / English section of a part of speech the Bulgarian Dictionary "
                    "does not give a closed-class word (не \"същ. no\")")
    own_marks = defaultdict(set)
    with open(OWN_BULGARIAN, encoding="utf-8") as own:
        for line in own:
            header = re.match(r"^(\S.*?) <([^>]+)>", line)
            if header:
                own_marks[header.group(1)].add(header.group(2))
    kind_disjoint = ("Bulgarian / English and the Bulgarian Dictionary share no part of speech "
                     "(мина), for information")
    for word, meaning in bulgarian_english.items():
        if word not in dictionary:
            continue
        ours = [p for p in headings(dictionary[word]) if p]
        theirs = [p for p in headings(meaning) if p]
        if not ours or not theirs:
            continue
        for pos in theirs:
            if pos not in ours and (pos in CLOSED or set(ours) <= CLOSED):
                if pos in own_marks.get(word, ()) and set(ours) - CLOSED:
                    explained[kind_foreign]["our own entry gives the word's use as a closed "
                                            "class, the Bulgarian Dictionary the open-class word "
                                            "it comes from (привет: the greeting and the noun)"
                                            ].append(word)
                else:
                    faults[kind_foreign].append(word + ": " + pos)
        if not set(ours) & set(theirs):
            faults[kind_disjoint].append(word + ": " + "/".join(theirs) + " | " + "/".join(ours))

    # Nouns among an adjective's synonyms, by mythes-bg's own tags (неблагодарен: неблагодарник).
    kind_noun_synonym = "thesaurus noun among an adjective's synonyms (неблагодарен: неблагодарник)"
    for word, meaning in thesaurus.items():
        for pos, text in section_texts(meaning):
            if pos != "прил.":
                continue
            for line in text.split("\n"):
                sense = re.match(r"^\d+\.\s+(?:\([^)]*\)\s*)?(.*)$", line)
                nouns = [w.strip() for w in sense.group(1).split(",")
                         if mythes.get(w.strip()) == ["същ."]] if sense else []
                if nouns:
                    faults[kind_noun_synonym].append(word + ": " + nouns[0])
                    break

    # Thesaurus present participles headed as verbs.
    kind_participle = "thesaurus present participle headed as a verb (бдящ, спящ)"
    kind_past = "thesaurus past participle headed as a verb (стабилизиран, накаран, загинал)"
    for word, meaning in thesaurus.items():
        plain = word[:-3] if word.endswith(" се") else word
        if " " in plain or len(plain) <= 3 or "гл." not in headings(meaning):
            continue
        if plain.endswith("щ"):
            faults[kind_participle].append(word)
        elif plain[-1] in "нтл" and plain[-2] in "аъоуеияю":
            faults[kind_past].append(word)

    # Stress a source gives that the headword does not show.
    kind_stress = "headword stress a source gives (FreeDict, our table) not shown"
    given = freedict_stress(dict_dz) if os.path.exists(dict_dz) else {}
    given.update(table_stress)
    for word, meaning in dictionary.items():
        if word not in given or sum(c in VOWELS for c in word) < 2:
            continue
        if ACUTE in transcriptions.get(word, ""):
            continue
        # The headword stands in capitals in its paradigm or on its own line.
        capitals = re.findall(r"[А-ЯЍЀ\u0301]+", meaning)
        if not any(ACUTE in c and c.replace(ACUTE, "") == word.upper() for c in capitals):
            faults[kind_stress].append(word + ": " + given[word])

    # Coarse and dated words (our table's register list) shown without their label.
    kind_register = "coarse or dated Bulgarian word without its label (гъз, курва, тюрма)"
    english_bulgarian = {w: m for (w, d), m in entries.items() if d == 1}
    for word, meaning in english_bulgarian.items():
        for line in meaning.split("\n"):
            sense = re.match(r"^\d+\.\s+(.*)$", line)
            if not sense:
                continue
            equivalents = sense.group(1).split(" — ")[0]
            for token in re.finditer(r"[^\W\d_]+[\w\u0301\u0300]*", equivalents):
                plain = token.group(0).replace(ACUTE, "").replace("\u0300", "")
                if plain in registers and not equivalents[token.end():].startswith(
                        " (" + registers[plain] + ")"):
                    faults[kind_register].append(word + ": " + plain)
    for word, register in registers.items():
        for line in bulgarian_english.get(word, "").split("\n"):
            if re.match(r"^\d+\.\s+", line) and not re.match(
                    r"^\d+\.\s+\(" + re.escape(register) + r"\)", line):
                faults[kind_register].append(word + ": " + line)

    kinds = [kind_function, kind_adverb, kind_passive, kind_english, kind_reflexive, kind_aspect,
             kind_fleeting, kind_verbal, kind_order, kind_first, kind_foreign, kind_participle,
             kind_noun_synonym,
             kind_past, kind_stress, kind_register]
    return kinds, faults, explained, [kind_disjoint]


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
    parser.add_argument("--entries", type=int, default=0,
                        help="print this many entries of each Bulgarian dictionary (Bulgarian / "
                             "English, Bulgarian Dictionary, thesaurus) drawn at random, for a "
                             "teacher's reading, and stop")
    parser.add_argument("--common", type=int, default=0,
                        help="draw the entries among this many commonest Bulgarian words only")
    parser.add_argument("--entries-from", help="another database whose headwords the entries "
                                                "are drawn from, so that two builds show the "
                                                "same words")
    parser.add_argument("--freedict", default="/usr/share/dictd/freedict-eng-bul.dict.dz",
                        help="FreeDict's English / Bulgarian .dict.dz, for the pairs it lists")
    args = parser.parse_args()

    entries = export_meanings(args.tool, args.database)
    if args.entries:
        import random
        source = export_meanings(args.tool, args.entries_from) if args.entries_from else entries
        common = None
        if args.common:
            ranks = sqlite3.connect("file:" + (args.entries_from or args.database) + "?mode=ro",
                                    uri=True)
            common = {w for (w,) in ranks.execute(
                "SELECT word FROM word_frequency WHERE word GLOB '[а-я]*' ORDER BY rank LIMIT ?",
                (args.common,))}
        for dictionary in (BULGARIAN_ENGLISH, BULGARIAN_DICTIONARY, 4):
            words = sorted(w for (w, d) in source if d == dictionary and
                           (common is None or w in common))
            random.seed(args.seed + dictionary)
            for number, word in enumerate(random.sample(words, args.entries), 1):
                print(f"=== {dictionary}.{number} {word}")
                print(entries.get((word, dictionary), "(no entry)"))
        return 0
    db = sqlite3.connect("file:" + args.database + "?mode=ro", uri=True)
    transcriptions = dict(db.execute(
        "SELECT word, transcription FROM words WHERE inflection_of = 0 AND transcription <> ''"))
    forms_of = defaultdict(set)
    is_form = set()
    for form, lemma in db.execute(
            "SELECT f.word, l.word FROM words f JOIN words l ON l._id = f.inflection_of"):
        forms_of[lemma].add(form)
        is_form.add(form)
    ranks = dict(db.execute("SELECT word, rank FROM word_frequency"))
    frequency_words = set(ranks)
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
    teacher_kinds, teacher_faults, explained, informational = teacher_classes(
        entries, forms_of, transcriptions, args.freedict, frequency_words)
    kinds += teacher_kinds
    for kind, found in teacher_faults.items():
        faults[kind] = found
    kind_rare_first = "Bulgarian / English sense led by a rare English word before a common one"
    listed, faults[kind_rare_first], explained[kind_rare_first] = rare_first_equivalents(
        {w: m for (w, d), m in entries.items() if d == BULGARIAN_ENGLISH}, ranks, args.freedict)
    kinds.append(kind_rare_first)
    print(f"{listed} Bulgarian / English senses with two or more English equivalents")
    total = 0
    for kind in kinds + informational + sorted(set(faults) - set(kinds) - set(informational)):
        found = faults.get(kind, [])
        gating = kind not in informational and kind not in NOT_YET_GATING
        total += len(found) if gating else 0
        print(f"{len(found):6d}  {kind}" +
              ("" if gating or not found or kind in informational else "  (not gating)"))
        for example in found[:args.examples]:
            print(f"          {example}")
        for reason, words in sorted(explained.get(kind, {}).items()):
            print(f"          explained, {len(words)}: {reason}: " + ", ".join(sorted(words)))
    return 1 if total else 0


if __name__ == "__main__":
    sys.exit(main())
