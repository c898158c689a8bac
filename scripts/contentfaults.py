#!/usr/bin/env python3
"""Counts the faults a reader meets on the first lines of a built content database.

    python3 scripts/contentfaults.py DATABASE.db LUMORA_CONTENT [--examples N] [--ranks OTHER.db]

LUMORA_CONTENT is the content tool (build/tools/contenttool/lumora-content); it exports the
meanings as text. WordNet's files come from /usr/share/wordnet and FreeDict's affixes from
/usr/share/dictd (Debian's wordnet-base and dict-freedict-eng-bul), as the build reads them.
Each line prints a count and a few examples; 0 is the goal for every line, and the run fails
(exit status 1) while a count is above 0, but those named in NOT_YET_GATING. What a check finds
but is right is printed under its count as explained, with the reason, instead of counted: the
words named one by one in EXPLAINED below, and those a check sets apart by a rule of its own.
"""
import collections
import os
import re
import sqlite3
import subprocess
import sys

import contentexport
import languagedata

WORDNET = '/usr/share/wordnet/'
# Counts printed but not failing the run: a new check whose faults are still being mended goes
# here by its name until its count is 0. Keep it short, and empty when you can.
NOT_YET_GATING = set()
# The registers the tool puts after the neutral senses (languagedata/registers.txt), and the
# euphemisms it also puts there when it orders parts of speech.
REGISTERS = [row[0] for row in languagedata.rows('registers.txt') if row[1:] != ['euphemism']]
MARKED = re.compile(r'\b(' + '|'.join(REGISTERS) + r')\b', re.I)
AFTER_NEUTRAL = re.compile(r'\b(' + '|'.join(languagedata.words('registers.txt')) + r')\b', re.I)
SENSE = re.compile(r'^(\d{1,3})\.\s+(.*)$')
HEADING = re.compile(r'^(I|II|III|IV|V|VI|VII|VIII|IX|X)\.\s*(.*)$')


# Why a word a count finds is no fault, by count and reason.
NAME_PIECES = 'a piece of a name (Los Angeles, San Francisco, Hong Kong, Las Vegas, Al, Mac)'
FOREIGN = 'a function word of another language in names and quotes (de, da, el, il, la, se)'
TOKEN_PIECES = ('a piece the subtitle list\'s tokenising made: com (.com), th (4th), and words '
                'with a lower-case l read for a capital I (ld I\'d, ln In, ls Is, lt It) or an I '
                'for an l (teli tell, weli well)')
BG_NAMES = ('a piece of a name or of a letter name in its subtitle spelling (Лос Анджелис, Сан '
            'Франциско, Ню Йорк, Ал, Ван, Ди, Ел, Ла; Джи Ай for GI): no word of its own')
BG_PIECES = 'a syllable of transcribed Asian or foreign names (Бо, Во, Ин, Канг, Мин, Со, Су, Янг)'
BG_MISSPELT = 'a misspelling in the subtitles (незнам for не знам, съжелявам for съжалявам)'
EXPLAINED = {
    'minor part of speech': {
        'may': 'a modal verb: WordNet tags only the noun (the month May), never the modal',
        'might': 'a modal verb: WordNet tags only the noun (power), never the modal',
        'will': 'a modal verb: WordNet tags only the noun (a will) and a rare full verb',
        **{w: 'an interjection first: WordNet has no interjections, and the word is said far '
              'more often as one (hello, yes, damn) than in the part of speech it tags'
           for w in 'damn hell hello hi no okay pardon shit yes'.split()},
        'such': 'of the senses WordNet 3.0 has, the adverb is tagged more often (such a nice '
                'girl: 28 to 22); the larger adjective count is under keys of an older WordNet',
        'address': 'of the senses WordNet 3.0 has, the noun is tagged more often (30 to 28); '
                   'the larger verb count takes in a key of an older WordNet (address%2:32:08)',
        'neither': 'WordNet 3.0 has only the adjective (neither answer); the adverb\'s tags are '
                   'under a key of an older WordNet (neither%4:02:00)',
        'used to': 'the past habit (used to do) first: WordNet has only the adjective (be used '
                   'to sth)',
    },
    'same part of speech twice': {
        'can': 'two words spelt alike: the modal (can, could) and the full verb (to tin, canned)',
        'will': 'two words spelt alike: the modal (will, would) and the full verb (to will, '
                'willed), the noun between them by WordNet\'s count',
    },
    'marked sense first': {
        'ribald': 'the note is the meaning itself (coarse, lewd, vulgar), not a register label',
    },
    'english gaps': dict(
        [(w, NAME_PIECES) for w in 'al angeles francisco hong kong las mac san'.split()] +
        [(w, FOREIGN) for w in 'da de el il la se'.split()] +
        [(w, TOKEN_PIECES) for w in 'com th ld ln ls lt teli weli'.split()]),
    'bulgarian gaps': dict(
        [(w, BG_NAMES) for w in 'ал анджелис ван джи ди ел ла ню франциско'.split()] +
        [(w, BG_PIECES) for w in 'бо во ин йонг канг мин со су янг'.split()] +
        [(w, BG_MISSPELT) for w in 'незнам съжелявам'.split()]),
}


FORM_LINE = re.compile(r'^(' + '|'.join(languagedata.words('formlines.txt')) + r') of \{\{')


def own_first_entries():
    """Headwords of our own English / Bulgarian entries written to go first (header ends " +")."""
    path = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                        'tools', 'contenttool', 'englishbulgarian.txt')
    with open(path, encoding='utf-8') as own:
        return {line.split('<')[0].strip() for line in own
                if not line.startswith('#') and line.rstrip().endswith(' +')}


def export(database, tool):
    return contentexport.by_dictionary(database, tool)


def sections(meaning):
    """[(part of speech, [sense text, ...])] in order, as the page shows them."""
    out = [['', []]]
    for line in meaning.split('\n'):
        heading = HEADING.match(line.strip())
        if heading:
            out.append([heading.group(2).strip(), []])
            continue
        sense = SENSE.match(line.strip())
        if sense:
            out[-1][1].append(sense.group(2))
        elif line.strip() and out[-1][1]:
            out[-1][1][-1] += '\n' + line
        elif line.strip():
            out[-1][1].append(line)
    return [s for s in out if s[0] or s[1]]


def opening_note(text):
    text = text.strip()
    if text.startswith('(') and ')' in text:
        return text[1:text.index(')')]
    match = re.search(r' — \(([^)]*)\)', text)
    if match:
        return match.group(1)
    if ' — ' in text:
        gloss = text.split(' — ', 1)[1]
        if ':' in gloss[:25]:
            return gloss.split(':', 1)[0]
    return ''


def is_marked(text, dictionary, pattern=MARKED):
    if dictionary == 5:
        usage = re.search(r'\[usage: ([^\]]*)\]', text)
        return bool(usage and pattern.search(usage.group(1)))
    return bool(MARKED.search(opening_note(text)))


def wordnet():
    """lemma -> {pos: tags}, lemma -> set of parts of speech, capitalised glosses by lemma, and
    lemma -> {pos: tags} of the senses WordNet writes in lower case (the lower-case entry's)."""
    types = {'1': 'n.', '2': 'v.', '3': 'adj.', '4': 'adv.', '5': 'adj.'}
    tags = collections.defaultdict(collections.Counter)
    by_key = collections.Counter()
    with open(WORDNET + 'cntlist.rev') as cntlist:
        for line in cntlist:
            key, _, count = line.split()
            lemma, rest = key.split('%')
            tags[lemma.replace('_', ' ')][types[rest[0]]] += int(count)
            # A satellite's head keeps its syntactic marker here (some(a)), not in the synsets.
            by_key[re.sub(r'\((a|p|ip)\)(?=:)', '', key)] += int(count)
    parts = collections.defaultdict(set)
    proper = collections.defaultdict(set)
    lower_tags = collections.defaultdict(collections.Counter)
    for pos, mark, number in (('noun', 'n.', '1'), ('verb', 'v.', '2'), ('adj', 'adj.', '3'),
                              ('adv', 'adv.', '4')):
        with open(WORDNET + 'index.' + pos) as index:
            for line in index:
                if not line.startswith(' '):
                    parts[line.split(' ')[0].replace('_', ' ')].add(mark)
        synsets = {}
        with open(WORDNET + 'data.' + pos, encoding='utf-8', errors='replace') as data:
            for line in data:
                if line.startswith(' ') or ' | ' not in line:
                    continue
                head, gloss = line.split(' | ', 1)
                fields = head.split()
                count = int(fields[3], 16)
                words = [(re.sub(r'\((a|p|ip)\)$', '', fields[4 + 2 * i]),
                          int(fields[5 + 2 * i], 16)) for i in range(count)]
                pointers = fields[4 + 2 * count:]
                similar = [pointers[1 + 4 * i + 1] for i in range(int(pointers[0]))
                           if pointers[1 + 4 * i] == '&']
                synsets[fields[0]] = (fields[2], int(fields[1]), words, similar)
                lower = {w.lower() for w, _ in words if w == w.lower()}
                for word, _ in words:
                    # A capitalised word's sense, unless the synset writes it in lower case too
                    # (sun, Sun: the star).
                    if word != word.lower() and word.lower() not in lower:
                        proper[word.lower().replace('_', ' ')].add(gloss.strip()[:40])
        for offset, (kind, lexfile, words, similar) in synsets.items():
            for word, lexid in words:
                if word != word.lower():
                    continue
                key = f'{word}%{"5" if kind == "s" else number}:{lexfile:02d}:{lexid:02d}:'
                if kind == 's':
                    head_words = synsets.get(similar[0])[2] if similar else []
                    if not head_words:
                        continue
                    key += f'{head_words[0][0].lower()}:{head_words[0][1]:02d}'
                else:
                    key += ':'
                lower_tags[word.replace('_', ' ')][mark] += by_key[key]
    return tags, parts, proper, lower_tags


def hunspell_superlatives():
    """Adjectives the English hunspell word list (Debian's hunspell-en-us) gives the -est of its
    T flag, that is a superlative; None when the list is not installed."""
    path = '/usr/share/hunspell/en_US.dic'
    if not os.path.exists(path):
        return None
    gradable = set()
    with open(path, encoding='utf-8', errors='replace') as dic:
        next(dic)
        for line in dic:
            word, _, flags = line.strip().partition('/')
            if 'T' in flags:
                gradable.add(word)
    return gradable


def listed_comparatives():
    """(form, lemma) pairs of WordNet's adjective exceptions whose lemma has a superlative too."""
    pairs, superlative = set(), set()
    with open(WORDNET + 'adj.exc') as exc:
        for line in exc:
            form, *lemmas = line.split()
            for lemma in lemmas:
                pairs.add((form, lemma))
                if form.endswith('st'):
                    superlative.add(lemma)
    return {(f, l) for f, l in pairs if l in superlative}


def freedict_transcribed():
    """Headwords FreeDict English-Bulgarian gives an IPA transcription a lexicographer wrote: one
    made by rule puts a stress mark between a syllable's opening consonant and its vowel (Andaman
    Sea ˈandəmən sˈiː)."""
    words = set()
    machine = re.compile('(^|[ aeiouɑæɐɒɔəɚɛɜɝɪʊʌː])[bdðfɡhkjlmnpɹrstvwzʃʒθ]+[ˈˌ]'
                         '(?=[aeiouɑæɐɒɔəɚɛɜɝɪʊʌ])')
    for line in subprocess.run(['zcat', '/usr/share/dictd/freedict-eng-bul.dict.dz'],
                               capture_output=True, text=True).stdout.split('\n'):
        match = re.match(r'^(.+?) (/.*/)', line)
        if match and any(not machine.search(v.strip('/')) for v in match.group(2).split('/')
                             if v.strip()):
            words.add(match.group(1).strip())
    return words


def freedict_rule_made():
    """Headwords whose FreeDict transcriptions are all made by rule (the stress mark between a
    syllable's opening consonant and its vowel)."""
    words = set()
    machine = re.compile('(^|[ aeiouɑæɐɒɔəɚɛɜɝɪʊʌː])[bdðfɡhkjlmnpɹrstvwzʃʒθ]+[ˈˌ]'
                         '(?=[aeiouɑæɐɒɔəɚɛɜɝɪʊʌ])')
    for line in subprocess.run(['zcat', '/usr/share/dictd/freedict-eng-bul.dict.dz'],
                               capture_output=True, text=True).stdout.split('\n'):
        match = re.match(r'^(.+?) (/.*/)', line)
        variants = [v for v in match.group(2).split('/') if v.strip()] if match else []
        if variants and all(machine.search(v) for v in variants):
            words.add(match.group(1).strip())
    return words


def freedict_affixes():
    affixes = []
    with open('/usr/share/dictd/freedict-eng-bul.index', encoding='utf-8') as index:
        words = {line.split('\t')[0] for line in index}
    for line in subprocess.run(['zcat', '/usr/share/dictd/freedict-eng-bul.dict.dz'],
                               capture_output=True, text=True).stdout.split('\n'):
        match = re.match(r'^(\S+) .*<(suffix|prefix)>$', line)
        if match and match.group(1) in words:
            word = match.group(1).strip('-')
            affixes.append((word, '-' + word if match.group(2) == 'suffix' else word + '-'))
    return affixes


def cmudict(tool):
    """word -> [ARPAbet variants] from the npm package the build fetched beside the tool."""
    path = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(tool)))),
                        'npm', 'node_modules', 'cmu-pronouncing-dictionary', 'index.js')
    words = collections.defaultdict(list)
    if not os.path.exists(path):
        return None
    with open(path, encoding='utf-8') as js:
        for line in js:
            match = re.match(r'\s*"([^"(]+)(?:\(\d+\))?": "([A-Z0-9 ]+)"', line)
            if match:
                words[match.group(1)].append(match.group(2))
    return words


def english_speller():
    """hunspell en_US (Debian's hunspell-en-us) through libhunspell, or None."""
    import ctypes
    import ctypes.util
    name = ctypes.util.find_library('hunspell-1.7') or 'libhunspell-1.7.so.0'
    try:
        lib = ctypes.CDLL(name)
    except OSError:
        return None
    lib.Hunspell_create.restype = ctypes.c_void_p
    lib.Hunspell_spell.argtypes = [ctypes.c_void_p, ctypes.c_char_p]
    handle = lib.Hunspell_create(b'/usr/share/hunspell/en_US.aff', b'/usr/share/hunspell/en_US.dic')
    return lambda word: bool(lib.Hunspell_spell(handle, word.encode('utf-8')))


def wordnet_exceptions():
    """pos -> {form: lemmas} of WordNet's exception lists."""
    out = {}
    for pos in ('noun', 'verb', 'adj'):
        forms = collections.defaultdict(set)
        with open(WORDNET + pos + '.exc') as exc:
            for line in exc:
                form, *lemmas = line.split()
                for lemma in lemmas:
                    forms[form].add(lemma)
        out[pos] = forms
    return out


def ipa_parts(stored):
    """The IPA strings of a stored transcription: without the approximate mark, one per part of
    speech of a homograph ("n. ˈtɪɹ; v. ˈtɛɹ")."""
    text = stored[1:] if stored.startswith('≈') else stored
    return [re.sub(r'^((n|v|adj|adv)\.(, (n|v|adj|adv)\.)* )', '', part)
            for part in text.split('; ')]


def english_transcriptions(count, rows, english, entries, tool, parts):
    """The faults of English transcriptions a rule makes and mends."""
    cmu = cmudict(tool)
    vowel = 'aeiouɑæɐɒɔəɚɛɜɝɪʊʌ'
    r_lost, opening, in_compound, cluster, unvouched, homographs, grouped = \
        [], [], [], [], [], [], []
    for word, stored in rows:
        if word not in english or not re.fullmatch(r"[A-Za-z][A-Za-z' -]*", word):
            continue
        shown = f'{word} {stored}'
        texts = ipa_parts(stored)
        if any(re.search('ɚ[ˈˌ][' + vowel + ']', t) for t in texts):
            r_lost.append(shown)
        pieces = re.split('[ -]', word.lower())
        for t in texts:
            marked = [i for i, p in enumerate(t.split(' ')) if re.match('ˌɪ[^' + vowel + 'ˈˌ]*ˈ', p)]
            if not marked:
                continue
            # The negative in- of an adjective keeps a light stress (inactive ˌɪˈnæktɪv).
            spelled = [pieces[i] if len(pieces) == len(t.split(' ')) else '' for i in marked]
            if all(p.startswith('in') and len(p) >= 6 and 'adj.' in parts.get(p[2:], ())
                   for p in spelled):
                in_compound.append(shown)
            else:
                opening.append(shown)
        # ŋ begins no English syllable; d and ʃ (handshake), t and ʃ of a spelled tsh (nutshell)
        # meet across a seam.
        spelled = re.split('[ -]', word.lower())
        for t in texts:
            said = t.split(' ')
            if any(re.search('[ˈˌ](ŋ|dʃ|tʒ)', p) or (
                    len(said) == len(spelled) and 'tsh' in spelled[i] and re.search('[ˈˌ]tʃ', p))
                   for i, p in enumerate(said)):
                cluster.append(shown)
                break
        if cmu is not None and not stored.startswith('≈'):
            pieces = re.split('[ -]', word.lower())
            if any(p not in cmu for p in pieces if p) and not re.fullmatch('[A-Z]{2,3}', word) \
                    and not re.search(r'[A-Z]{2}', word):
                unvouched.append((word, stored))
        if cmu is not None and ' ' not in word and '-' not in word:
            variants = cmu.get(word.lower(), [])
            poses = parts.get(word.lower(), set())
            if len(variants) > 1 and len(poses & {'n.', 'v.', 'adj.', 'adv.'}) > 1 and \
                    word in HETERONYMS:
                (grouped if '; ' in stored else homographs).append(shown)
    count('Transcriptions: ɚ before a stressed vowel, the r of the next syllable lost (around '
          'ɚˈaʊnd)', r_lost)
    count('Transcriptions: a secondary stress on an unstressed opening i (imagine ˌɪˈmædʒən)',
          opening, {'in- before an adjective of its own keeps a light stress, as Merriam-Webster '
                    'marks it (inactive, incapable; inside, inbound)':
                    in_compound})
    count('Transcriptions: a stress mark inside a consonant cluster (hangover ˈhæˌŋoʊvɚ, '
          'handshake ˈhænˌdʃeɪk)', cluster)
    if cmu is None:
        print('        (CMUdict not found beside the tool: transcriptions made by rule not checked)')
    # FreeDict's transcriptions are a dictionary's (Wiktionary's) too.
    freedict = freedict_transcribed()
    count('Transcriptions: made by espeak-ng\'s rules (a word of it not in CMUdict) and not '
          'marked as approximate', [f'{w} {t}' for w, t in unvouched if w not in freedict],
          {'FreeDict\'s transcription, a dictionary\'s (Wiktionary\'s)':
           [f'{w} {t}' for w, t in unvouched if w in freedict]})
    count('Transcriptions: a heteronym CMUdict says differently by part of speech with one '
          'transcription (tear)', homographs,
          {'one transcription per part of speech': grouped})


# Heteronyms: CMUdict's variants of these differ by part of speech (the sound or the stress).
HETERONYMS = set('''tear wind live bow close use house excuse abuse minute content sow invalid
record present object permit project rebel conduct contract convert
increase decrease insult protest suspect subject produce progress refuse desert separate
estimate graduate perfect address conflict contest export import extract digest combat
'''.split())


def english_forms(count, db, parts, cmu):
    """Regular forms where an irregular or a plural lemma has none (cutted, childs, thingses)."""
    spelled = english_speller()
    if spelled is None:
        print('        (libhunspell not found: English forms not checked)')
        return
    exceptions = wordnet_exceptions()
    irregular = collections.defaultdict(set)  # pos -> lemmas with a form of their own
    for pos, forms in exceptions.items():
        for form, lemmas in forms.items():
            for lemma in lemmas:
                if form != lemma:
                    irregular[pos].add(lemma)
    found, listed = [], []
    for form, lemma in db.execute(
            'SELECT f.word, l.word FROM words f JOIN words l ON f.inflection_of = l._id'):
        if not re.fullmatch('[a-z]+', form) or not re.fullmatch('[a-z]+', lemma):
            continue
        if any(form in exceptions[pos] for pos in exceptions):
            continue
        if spelled(form):
            continue
        past = form.endswith('ed') and form.startswith(lemma[:-1]) and 'v.' in parts.get(lemma, ())
        plural = form.startswith(lemma) and form[len(lemma):] in ('s', 'es') and \
            'n.' in parts.get(lemma, ()) and 'v.' not in parts.get(lemma, ())
        kinds = []
        if past and (lemma in irregular['verb'] or spelled(lemma)):
            kinds.append('past')
        if plural and (lemma.endswith('s') or lemma in irregular['noun']):
            kinds.append('plural')
        if kinds and cmu is not None and form in cmu and lemma not in irregular[
                'verb' if 'past' in kinds else 'noun']:
            listed.append(f'{form}<{lemma}')
        elif kinds:
            found.append(f'{form}<{lemma}')
    count('English forms: a regular form of an irregular lemma or a plural of a plural that '
          'hunspell en_US rejects (cutted, knowed, childs, thingses)', found,
          {'CMUdict lists the form and no exception gives the lemma another (speeded, aahed)':
           listed})


def english_bulgarian_sections(count, entries):
    twice, before, computing = [], [], []
    for word, meaning in entries[1].items():
        shown = sections(meaning)
        marks = [pos for pos, _ in shown if pos]
        if len(marks) != len(set(marks)):
            twice.append(word)
        # A line naming the far commoner lemma whose form this is (used: past tense of use)
        # opens the entry on purpose; it is no sense.
        if marks and shown and not shown[0][0] and not (
                shown[0][1] and FORM_LINE.match(shown[0][1][0])):
            before.append(word)
        if re.search(r'\(comp\.\) (мат|геом|фин|стат|счет)\.', meaning):
            computing.append(word)
    count('English / Bulgarian: the same part of speech in two sections (get, come)', twice,
          EXPLAINED['same part of speech twice'])
    count('English / Bulgarian: a sense before the first part-of-speech heading (you, that)',
          before)
    count('English / Bulgarian: "(comp.)" on a mathematics or finance sense (set "мат. '
          'множество")', computing)


def related_to_itself(count, entries):
    found = []
    for word, meaning in entries[5].items():
        for kind, words in re.findall(r'\[(related|see also): ([^\]]*)\]', meaning):
            if word.lower() in [w.strip().lower() for w in words.split(',')]:
                found.append(f'{word} ({kind})')
    count('English Dictionary: "related" or "see also" lists naming the headword itself (run: '
          '[related: run, runner])', found)


LINK_WORDS = {'a', 'an', 'the', 'of', 'to', 'and', 'or', 'one', 'oneself', 'something', 'someone',
              'somebody'}


def shows_headword(example, headword, forms_of):
    """Whether an example shows each word of the headword (but the link words) by itself, a form
    of it or its stem before an ending (calculate: calculating, fly: flies), or the compound
    written together."""
    lower = example.lower()
    tokens = re.findall(r"[a-z0-9']+", lower)
    words = [w for w in re.split(r'[ _-]+', headword.lower()) if w]
    content = [w for w in words if w not in LINK_WORDS] or words
    if len(words) > 1 and ''.join(words) in re.sub(r'[ _-]', '', lower):
        return True
    for word in content:
        stems = {word} | forms_of.get(word, set())
        if len(word) > 3 and word[-1] in 'ey':
            stems.add(word[:-1])
        if len(word) > 2 and word.endswith('y'):
            stems.add(word[:-1] + 'i')
        if not any(t.startswith(stem) for t in tokens for stem in stems):
            return False
    return True


def examples_of_other_words(count, entries, db):
    """WordNet gives a synset's examples for all its words; under another word they show
    nothing of it (do: "make love, not war")."""
    forms_of = collections.defaultdict(set)
    for form, lemma in db.execute('SELECT f.word, l.word FROM words f JOIN words l ON '
                                  'f.inflection_of = l._id'):
        forms_of[lemma.lower()].add(form.lower())
    found = []
    for word, meaning in entries[5].items():
        for line in meaning.split('\n'):
            sense = SENSE.match(line)
            if not sense:
                continue
            parts = sense.group(2).split(' [')[0].split('; ')
            for part in parts[1:]:
                quoted = re.match(r'^(?:e\.g\., )?"([^"]*)"', part.strip())
                if quoted and not shows_headword(quoted.group(1), word, forms_of):
                    found.append(f'{word}: "{quoted.group(1)}"')
                    break
    count('English Dictionary: an example that does not show its headword (do: "make love, not '
          'war")', {f.split(':')[0]: f for f in found}.values())


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    database, tool = sys.argv[1], sys.argv[2]
    examples = int(sys.argv[sys.argv.index('--examples') + 1]) if '--examples' in sys.argv else 5
    entries = export(database, tool)
    db = sqlite3.connect(database)
    tags, parts, proper, lower_tags = wordnet()
    report = []

    def count(name, found, explained=None, fault=True):
        """explained: word -> reason for words found that are no fault, or reason -> words that
        the check set apart as right (not among found). fault=False: a figure for information,
        which never fails the run."""
        found = set(found)
        reason_of = {}
        for key, value in (explained or {}).items():
            if isinstance(value, str):
                reason_of[key] = value
            else:
                for word in value:
                    reason_of[word] = key
                    found.add(word)
        found = sorted(found)
        faults = [w for w in found if w not in reason_of]
        reasons = collections.defaultdict(list)
        for word in found:
            if word in reason_of:
                reasons[reason_of[word]].append(word)
        gating = fault and name not in NOT_YET_GATING
        report.append((name, len(faults), faults[:examples], sorted(reasons.items()), gating))

    main_pos = {w: c.most_common(1)[0][0] for w, c in tags.items() if sum(c.values()) > 0}
    open_classes = {'n.', 'v.', 'adj.', 'adv.'}

    # English / Bulgarian: a minor part of speech before the main one. Where WordNet tags two
    # parts of speech equally often (hollow: adj. 4, n. 4) neither is the main one.
    minor_first, tied = [], {}
    own_first = own_first_entries()
    for word, meaning in entries[1].items():
        shown_sections = sections(meaning)
        marks = [pos for pos, _ in shown_sections if pos]
        main = main_pos.get(word)
        if main and main in marks and marks[0] != main and (
                marks[0] in open_classes or marks[0] in ('int.', 'abbr.')):
            minor_first.append(word)
            if tags[word][marks[0]] == tags[word][main]:
                tied[word] = ('WordNet tags both parts of speech equally often: no data puts '
                              'either first, the sources\' order stands')
            elif shown_sections and shown_sections[0][1] and \
                    FORM_LINE.match(shown_sections[0][1][0]):
                tied[word] = ('opens with the line of a far commoner lemma\'s form, as the '
                              'English dictionary does (saw: past tense of see)')
            elif word in own_first:
                tied[word] = ('our own entry goes first by design (please: моля, the use '
                              'WordNet does not tag)')
    count('English / Bulgarian: a minor part of speech before the main one', minor_first,
          {**tied, **EXPLAINED['minor part of speech']})

    # A vulgar, offensive, slang or archaic sense before a neutral one.
    for dictionary, name in ((1, 'English / Bulgarian'), (2, 'Bulgarian / English'),
                             (5, 'English Dictionary')):
        found = []
        for word, meaning in entries[dictionary].items():
            # The closing pointer to a proper noun written alike is no sense of the word.
            senses = [sense for _, ss in sections(meaning) for sense in ss
                      if not sense.startswith('(proper noun) ')]
            if len(senses) > 1 and is_marked(senses[0], dictionary) and not all(
                    is_marked(s, dictionary) for s in senses):
                found.append(word)
        count(f'{name}: a marked (vulgar, offensive, slang, archaic) sense first', found,
              EXPLAINED['marked sense first'] if dictionary == 1 else None)

    # Affixes filed under the word they resemble.
    affixes = freedict_affixes()
    count('English / Bulgarian: affixes without their own hyphenated headword',
          [plain for plain, hyphenated in affixes if hyphenated not in entries[1]])

    # Fragment senses: nothing but a label or a parenthesised note.
    fragments = []
    for word, meaning in entries[1].items():
        for _, senses in sections(meaning):
            for sense in senses:
                if re.fullmatch(r'(\([^)]*\)\s*)+', sense.strip()):
                    fragments.append(word)
    count('English / Bulgarian: fragment senses such as "(comp.) (attr)"', fragments)

    # Bulgarian / English: a sense label that repeats its equivalent.
    repeated = []
    for word, meaning in entries[2].items():
        for _, senses in sections(meaning):
            for sense in senses:
                label = re.match(r'^\(([^)]*)\)\s+(.*)$', sense)
                if label and label.group(1).strip().lower() == \
                        label.group(2).split(' — ')[0].strip().lower():
                    repeated.append(f'{word}: {sense}')
                    break
    count('Bulgarian / English: a sense label that repeats its equivalent ("(sour milk) sour '
          'milk")', {f.split(':')[0]: f for f in repeated}.values())
    named = [f'{word}: {sense}' for word, meaning in entries[1].items()
             for _, senses in sections(meaning) for sense in senses
             if sense.lower().startswith('(' + word.lower() + ')')]
    capital = [f for f in named if f.split(': ', 1)[1][1:].split(')')[0] not in
               (f.split(':')[0], f.split(':')[0].upper())]
    count('English / Bulgarian: a sense label that only names the headword ("(BORDER COLLIE) '
          'бордър коли")', {f.split(':')[0]: f for f in named if f not in capital}.values(),
          {'the label writes the headword with a capital: the sense of the name (god: God)':
           [f.split(':')[0] for f in capital]})

    # Bulgarian / English: a verb section for a word the Bulgarian dictionary has no verb for,
    # neither as a headword nor as a form of one (било is the noun "ridge" and a form of съм).
    verb_forms = set()
    for form, lemma in db.execute('SELECT f.word, l.word FROM words f JOIN words l ON '
                                  'f.inflection_of = l._id'):
        if lemma in entries[3] and 'гл.' in [pos for pos, _ in sections(entries[3][lemma])]:
            verb_forms.add(form)
    false_verbs = []
    for word, meaning in entries[2].items():
        if 'гл.' in [pos for pos, _ in sections(meaning)] and word in entries[3] and \
                'гл.' not in [pos for pos, _ in sections(entries[3][word])] and \
                word not in verb_forms:
            false_verbs.append(word)
    count('Bulgarian / English: "гл." for a word the Bulgarian dictionary has no verb for '
          '(нали, ли)', false_verbs)

    # English dictionary: a capitalised lemma's sense in the lower-case entry, first or at all.
    folded_first, folded = [], []
    for word, meaning in entries[5].items():
        if word != word.lower() or word not in proper:
            continue
        senses = [s for pos, ss in sections(meaning) if pos for s in ss]
        inside = [s for s in senses if s[:40] in proper[word] or
                  any(s.startswith(g) for g in proper[word])]
        if inside:
            folded.append(word)
            if senses and senses[0] in inside:
                folded_first.append(word)
    count('English Dictionary: lower-case entries opening with a proper noun\'s sense',
          folded_first)
    count('English Dictionary: lower-case entries holding a proper noun\'s sense', folded)
    # A word far more often a form of a commoner lemma opens with that form's line (said: past
    # tense and past participle of say): by design, so counted apart, not as a fault.
    form_line = FORM_LINE
    pos_first, form_first, marked_part = [], [], []
    for word, meaning in entries[5].items():
        shown = sections(meaning)
        marks = [pos for pos, _ in shown if pos]
        # The lower-case entry holds the lower-case senses only: their tags decide (march the
        # verb, not the month).
        lower = lower_tags.get(word)
        main = lower.most_common(1)[0][0] if lower and sum(lower.values()) > 0 else None
        if shown and shown[0][1] and form_line.match(shown[0][1][0]):
            form_first.append(word)
        elif word == word.lower() and main and main in marks and marks[0] != main:
            # A part with only marked senses follows the parts that have a neutral one.
            if all(is_marked(sense, 5, AFTER_NEUTRAL) for pos, ss in shown if pos == main
                   for sense in ss):
                marked_part.append(word)
            else:
                pos_first.append(word)
    count('English Dictionary: a part of speech before the most tagged one', pos_first,
          {'the most tagged part has only offensive, slang, archaic or euphemistic senses, '
           'so a neutral part leads': marked_part})
    count('English Dictionary (for information, no fault): entries opening with the line of a '
          'far commoner lemma\'s form', form_first, fault=False)

    # Text faults. {{word}} is our own search link (the aspect pair, "past tense of {{see}}").
    link = re.compile(r'\{\{[^{}|\[\]\n]+\}\}')
    # The grave accent named by itself in parentheses, "(`)", is the sign, not a quote.
    sign = re.compile(r'\(`\)')
    for name, pattern in (('wiki markup ("}}", "{{", "[[", "]]")', r'\}\}|\{\{|\[\[|\]\]'),
                          ('raw backtick quotes', r'`')):
        found = [f'{d}:{w}' for d in entries for w, m in entries[d].items()
                 if re.search(pattern, link.sub('', m))]
        shown = [f for f in found if pattern == '`' and not re.search(
            pattern, sign.sub('', entries[int(f.split(':')[0])][f.split(':', 1)[1]]))]
        count(f'Entries with {name}', [f for f in found if f not in shown],
              {'the grave accent sign itself, "(`)"': shown} if shown else None)

    # Wrong "form of" links: -er/-est words that WordNet knows only as another part of speech.
    wrong_forms, listed, gradable_forms = [], [], []
    listed_pairs = listed_comparatives()
    gradable = hunspell_superlatives()
    for form, lemma in db.execute(
            'SELECT f.word, l.word FROM words f JOIN words l ON f.inflection_of = l._id '
            "WHERE f.word LIKE '%er' OR f.word LIKE '%est' OR f.word LIKE '%r' OR "
            "f.word LIKE '%st'"):
        if 'adj.' not in parts.get(lemma.lower(), set()) or form.lower() not in parts:
            continue
        if not parts[form.lower()] & {'adj.', 'adv.'} and re.fullmatch(
                re.escape(lemma.lower()[:-1]) + r'\w{0,2}(er|est|r|st)', form.lower()):
            if (form.lower(), lemma.lower()) in listed_pairs:
                listed.append(f'{form}<{lemma}')
            elif gradable is not None and lemma.lower() in gradable:
                gradable_forms.append(f'{form}<{lemma}')
            else:
                wrong_forms.append(f'{form}<{lemma}')
    count('English forms: -er/-est words WordNet knows only as nouns or verbs '
          '(customer < custom)', wrong_forms,
          {"WordNet's exceptions list it with the superlative (dimmer, dimmest)": listed,
           'a gradable adjective, hunspell en_US lists its superlative; the word is also a noun':
           gradable_forms})

    # Transcriptions of English headwords (dictionaries 1 and 5).
    english = set(entries[1]) | set(entries[5])
    rows = db.execute("SELECT word, transcription FROM words WHERE transcription <> '' AND "
                      'inflection_of = 0').fetchall()
    no_r, french, unstressed, double, weak = [], [], [], [], []
    for word, stored in rows:
        if word not in english or not re.fullmatch(r"[A-Za-z][A-Za-z' -]*", word):
            continue
        ipa = ipa_parts(stored)[0]
        spelled = word.lower()
        if re.search(r'[aeiouy]r(?![aeiouy])', spelled) and not re.search('[ɹɚɝ]', ipa):
            # French -ier keeps its r silent in American English too (dossier, atelier).
            if re.search('iers?$', spelled) and re.search('eɪz?$', ipa) and not re.search(
                    r'[aeiouy]r(?![aeiouy])', re.sub('iers?$', '', spelled)):
                french.append(f'{word} {ipa}')
            else:
                no_r.append(f'{word} {ipa}')
        for part in ipa.split(' '):
            # Acronyms are said letter by letter; other words have one primary stress.
            if part.count('ˈ') > 1 and word != word.upper():
                double.append(f'{word} {ipa}')
            for chunk in re.split('(?=[ˈˌ])', part):
                body = chunk.lstrip('ˈˌ')
                vowels = re.findall('[aeiouɑæɐɒɔəɚɛɜɝɪʊʌ]+', body)
                stressed_first = chunk[:1] in 'ˈˌ' and chunk[:1] != ''
                for i, vowel in enumerate(vowels):
                    if 'ɝ' in vowel and not (stressed_first and i == 0):
                        unstressed.append(f'{word} {ipa}')
        if ' ' not in ipa and 'ˈ' not in ipa and re.search('[aeiouɑæɔəɚɛɝɪʊʌ]', ipa):
            weak.append(f'{word} {ipa}')
    count('Transcriptions: r-less (British) transcription of a word spelled with r', no_r,
          {'French -ier, its r silent (dossier ˌdɔsˈjeɪ)': french})
    count('Transcriptions: ɝ unstressed (ɚ belongs there)', set(unstressed))
    count('Transcriptions: two primary stresses in one word (letter names, Tver ˈtiˈvɝ)',
          set(double))
    count('Transcriptions: a weak or unstressed form for a headword (can kən)', weak)
    # CMUdict's IY2 on a closing -y (pony P OW1 N IY2): after the primary that i is unstressed;
    # a closing word keeps its stress (bumblebee, spelled -ee).
    closing_i = []
    # Rule-made transcriptions of British English (FreeDict's, from espeak-ng's British voice)
    # leave out the r that closes a syllable (horsebreaking ˈhɔsbɹeɪkɪŋ).
    r_lost = []
    for word, stored in rows:
        if word not in english or not re.fullmatch(r"[A-Za-z][A-Za-z' -]*", word):
            continue
        ipa = ipa_parts(stored)[0]
        last = word.lower().split(' ')[-1]
        if re.search(r'(y|ie|i|ey)(s|d)?$', last) and re.search(
                'ˈ[^ˌ ]*ˌ[^aeiouɑæɐɒɔəɚɛɜɝɪʊʌˈˌ ]*i[zd]?$', ipa.split(' ')[-1]):
            closing_i.append(f'{word} {ipa}')
        if stored.startswith('≈') and re.fullmatch(r"[a-z][a-z' -]*", word):
            spelled = len(re.findall(r'[aeiouy]r(?![aeiouyr])', word))
            said = len(re.findall(r'[ɚɝ]', ipa)) + len(
                re.findall(r'ɹ(?![ˈˌ]?[aeiouɑæɐɒɔəɚɛɜɝɪʊʌ])', ipa))
            if spelled > said:
                r_lost.append(f'{word} {ipa}')
    cmu = cmudict(tool) or {}
    count('Transcriptions: a British centring diphthong before its r (nereid ˈnɪəɹiɪd)',
          [f'{w} {t}' for w, t in rows if w in english and re.search('(?<![eaoɔ])[ɪɛʊ]əɹ', t)])
    count('Transcriptions: more words than the headword has (anisocoria ænˌaɪsəˈkɔɹ ˈi ˈə)',
          [f'{w} {t}' for w, t in rows if w in english and re.fullmatch(r"[a-z']+", w)
           and not re.fullmatch('[ivxlcdm]+', w) and ' ' in ipa_parts(t)[0]])
    count('Transcriptions: a secondary stress on a closing -y after the primary (pony ˈpoʊˌni)',
          [f for f in closing_i if f.split(' ')[0].lower() in cmu],
          {"not CMUdict's (its IY2 is the class): espeak-ng's or FreeDict's, of a Latin or French "
           "word (wallacei, bonhomie)": [f for f in closing_i
                                         if f.split(' ')[0].lower() not in cmu]})
    rule_made = freedict_rule_made()
    headword_of = {f: f.rsplit(' ', len(f.split(' ')) - len(f.split(' ')) // 2)[0] for f in r_lost}
    british = [f for f in r_lost if headword_of[f] in rule_made and not all(
        w in cmu for w in headword_of[f].lower().split(' ')
        if re.search(r'[aeiouy]r(?![aeiouyr])', w))]
    count('Transcriptions: an approximate transcription without the r the spelling closes a '
          'syllable with (horsebreaking ˈhɔsbɹeɪkɪŋ)', british,
          {"espeak-ng's American voice's own or CMUdict's, shown as approximate: no other "
           "source says the word (caterpillar kætəˌpɪlɚ), or an r of rh, rr or a French word "
           "(eurhythmics, schnorrer, sommelier)": [f for f in r_lost if f not in british]})
    english_transcriptions(count, rows, english, entries, tool, parts)

    english_forms(count, db, parts, cmudict(tool))
    english_bulgarian_sections(count, entries)
    related_to_itself(count, entries)
    examples_of_other_words(count, entries, db)

    # Everyday gaps.
    # An older database has no ranks: --ranks names a database to take them from.
    ranks_db = sqlite3.connect(sys.argv[sys.argv.index('--ranks') + 1]) \
        if '--ranks' in sys.argv else db
    ranked = ranks_db.execute('SELECT word, rank FROM word_frequency ORDER BY rank').fetchall() \
        if ranks_db.execute("SELECT count(*) FROM sqlite_master WHERE name = 'word_frequency'") \
        .fetchone()[0] else []
    if ranked:
        by_text = collections.defaultdict(list)
        for wid, text, lemma in db.execute('SELECT _id, word, inflection_of FROM words'):
            by_text[text.lower()].append((wid, lemma))
        linked = collections.defaultdict(set)
        for wid, dictionary in db.execute('SELECT word_id, dictionary_id FROM links'):
            linked[dictionary].add(wid)

        def reaches(word, dictionary, _unused):
            return any(wid in linked[dictionary] or lemma in linked[dictionary]
                       for wid, lemma in by_text.get(word.lower(), []))
        lower1 = None
        english_top = [w for w, r in ranked if re.fullmatch('[a-z\'-]+', w)][:3000]
        count('English words among the 3,000 commonest with no English / Bulgarian entry',
              [w for w in english_top if not reaches(w, 1, None)], EXPLAINED['english gaps'])
        bulgarian_top = [w for w, r in ranked if re.fullmatch('[а-яѝ-]+', w)][:5000]
        count('Bulgarian words among the 5,000 commonest with no Bulgarian / English entry '
              '(itself or through its lemma)',
              [w for w in bulgarian_top if not reaches(w, 2, None)],
              EXPLAINED['bulgarian gaps'])
    particles = r'(up|out|off|on|in|down|back|over|away|around|through|about|along|after|for)'
    phrasal = collections.Counter()
    for lemma, counter in tags.items():
        if re.fullmatch(r'[a-z]+ ' + particles, lemma) and counter['v.']:
            phrasal[lemma] = counter['v.']
    top = [w for w, _ in phrasal.most_common(150)]
    count('The 150 most tagged phrasal verbs (WordNet) with no English / Bulgarian entry',
          [w for w in top if w not in entries[1]])

    failing = 0
    for name, number, sample, reasons, gating in report:
        failing += number if gating else 0
        print(f'{number:6d}  {name}' + ('' if gating or not number else '  (not gating)'))
        if sample:
            print('        e.g. ' + '; '.join(sample))
        for reason, words in reasons:
            print(f'        explained, {len(words)}: {reason}: ' + ', '.join(words))
    return 1 if failing else 0


if __name__ == '__main__':
    sys.exit(main())
