"""The content database as the tool's plain export gives it (lumora-content export DB OUT.tsv),
read once for every script: a header line, then word, dictionary number and meaning a line, each
field with its backslash escapes."""
import collections
import os
import subprocess
import tempfile


def unescape(field):
    """The field with the export's escapes (\\n, \\t, \\r, \\\\) undone."""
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


def rows(database, tool):
    """Every (word, dictionary, meaning) of the database, in the export's order."""
    with tempfile.TemporaryDirectory() as directory:
        target = os.path.join(directory, "export.tsv")
        subprocess.run([tool, "export", database, target], check=True, stdout=subprocess.DEVNULL)
        with open(target, encoding="utf-8") as tsv:
            next(tsv)
            return [(unescape(word), int(dictionary), unescape(meaning))
                    for word, dictionary, meaning in
                    (line.rstrip("\n").split("\t", 2) for line in tsv)]


def by_dictionary(database, tool):
    """dictionary number -> word -> meaning."""
    entries = collections.defaultdict(dict)
    for word, dictionary, meaning in rows(database, tool):
        entries[dictionary][word] = meaning
    return entries
