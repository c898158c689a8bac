#include "bulgarianstress.h"

namespace {

const QChar acute(0x0301);

bool isVowel(QChar c)
{
    return QStringLiteral("аеиоуъюяѝ").contains(c);
}

// The places whose stress stays where the lemma has it. The aorist, the imperative, the
// aorist participles and the plural move it in many words (чета́: че́тох, чети́; зе́мя: земи́),
// and so do the masculine and the consonant nouns' articles (часъ́т, солта́).
bool keepsStress(const QString &partOfSpeech, const QString &label, const QString &lemma)
{
    if (partOfSpeech == QStringLiteral("гл."))
        return label.startsWith(QStringLiteral("сег. вр.")) ||
               label.startsWith(QStringLiteral("мин. несв. вр.")) ||
               label.startsWith(QStringLiteral("сег. деят. прич.")) ||
               label.startsWith(QStringLiteral("мин. деят. несв. прич."));
    if (partOfSpeech == QStringLiteral("същ."))
        return label == QStringLiteral("членувана форма") &&
               QStringLiteral("аяое").contains(lemma.back());
    if (partOfSpeech == QStringLiteral("прил."))
        return label != QStringLiteral("сравнителна степен") &&
               label != QStringLiteral("превъзходна степен");
    return false;
}

} // namespace

QString usableStress(const QString &lemma, const QString &stressed)
{
    const qsizetype at = stressed.indexOf(acute);
    if (at < 1 || stressed.indexOf(acute, at + 1) >= 0 || !isVowel(stressed.at(at - 1)))
        return QString();
    QString plain = stressed;
    plain.remove(at, 1);
    int vowels = 0;
    for (QChar c : lemma)
        vowels += isVowel(c) ? 1 : 0;
    return plain == lemma && vowels > 1 ? stressed : QString();
}

BulgarianParadigm withStress(const BulgarianParadigm &paradigm, const QString &lemma,
                             const QString &stressedLemma)
{
    if (stressedLemma.isEmpty())
        return paradigm;
    // The stressed vowel's place: a form keeps the stress when it has the lemma's letters before
    // that place and a vowel in it (чета́: чете́ш, четя́х; not пека́: пече́ш, whose stem changes).
    const qsizetype at = stressedLemma.indexOf(acute) - 1;
    const QString before = lemma.left(at);
    const bool adjective = paradigm.partOfSpeech == QStringLiteral("прил.");
    BulgarianParadigm stressed = paradigm;
    for (GrammarSlot &slot : stressed.places) {
        const bool keeps = keepsStress(paradigm.partOfSpeech, slot.label, lemma);
        for (QStringList *list : {&slot.forms, &slot.variants}) {
            for (QString &form : *list) {
                if (form == lemma) {
                    form = stressedLemma;
                    continue;
                }
                if (!keeps || form.size() <= at || !form.startsWith(before) ||
                    !isVowel(form.at(at)) || (adjective && !form.startsWith(lemma)))
                    continue;
                form.insert(at + 1, acute);
            }
        }
    }
    return stressed;
}
