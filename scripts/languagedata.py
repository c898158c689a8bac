"""The word lists of the content tool's rules (tools/contenttool/languagedata), which the fault
scripts read from the same files as the tool: one entry a line, fields separated by tabs, "#"
lines and blank lines comments."""
import os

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
