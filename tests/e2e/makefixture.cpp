// Writes the small content database the end-to-end suite drives the program with.
#include "contentwriter.h"

#include <QCoreApplication>

#include <cstdio>

// Takes the output path as its only argument. Exits with 0 when the database is complete, 1 when
// writing failed and 2 on wrong usage.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: makefixture OUTPUT.db\n");
        return 2;
    }
    ContentWriter writer;
    // From here on ok guards each write: after the first failure no further call is made, so the
    // message printed at the end is not overtaken by later ones.
    bool ok = writer.create(QString::fromLocal8Bit(argv[1]));
    const QStringList words = {"cat", "category", "catalogue", "dog", "house", "котка"};
    // Word ids follow the list from 1, so "cat" is 1 and "котка" is 6; the entries below refer to
    // them by number. Only "cat" gets a transcription.
    for (int i = 0; i < words.size(); ++i)
        ok =
            ok && writer.addWord(i + 1, words.at(i), 0, i == 0 ? QStringLiteral("kæt") : QString());
    // An inflected form: its third argument is the id of its base word, here 1 for "cat".
    ok = ok && writer.addWord(7, QStringLiteral("cats"), 1);
    // Word id, dictionary id and text. "cat" has entries in two dictionaries, 5 and 1.
    const QList<std::tuple<int, int, QByteArray>> entries = {
        {1, 5,
         "I. n.\n1. feline mammal usually having thick soft fur; \"the cat sat on the mat\"\n"
         "2. a spiteful woman gossip"},
        {1, 1, "I. n.\n1. котка\n2. (zool.) котарак"},
        {2, 5, "I. n.\n1. a collection of things sharing a common attribute"},
        {3, 5, "I. n.\n1. a complete list of things"},
        {4, 5, "I. n.\n1. a domestic animal"},
        {5, 5, "I. n.\n1. a dwelling that serves as living quarters"},
        {6, 2, "I. същ.\n1. cat"},
    };
    int meaningId = 0;
    for (const auto &[wordId, dictionaryId, text] : entries) {
        ok = ok && writer.addMeaning(++meaningId, text);
        ok = ok && writer.addLink(wordId, dictionaryId, meaningId) > 0;
    }
    if (!ok || !writer.finish()) {
        std::fprintf(stderr, "makefixture: %s\n", qPrintable(writer.errorMessage()));
        return 1;
    }
    return 0;
}
