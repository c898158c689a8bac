"""The word lists of the content tool's rules (tools/contenttool/languagedata), which the fault
scripts read from the same files as the tool: one entry a line, fields separated by tabs, "#"
lines and blank lines comments."""
import os
import re

FOLDER = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                      'tools', 'contenttool', 'languagedata')


def rows(name):
    """The rows of one file, each a list of its fields."""
    with open(os.path.join(FOLDER, name), encoding='utf-8') as f:
        return [line.rstrip('\n').split('\t') for line in f
                if line.strip() and not line.startswith('#')]


def words(name):
    """The first field of every row."""
    return [row[0].strip() for row in rows(name)]


def label_limit():
    """The longest label the meaning markup takes (maxLabelLength in pc/format/meaningmarkup.h,
    which the tool and the program share)."""
    header = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                          'pc', 'format', 'meaningmarkup.h')
    with open(header, encoding='utf-8') as f:
        return int(re.search(r'maxLabelLength = (\d+);', f.read()).group(1))
