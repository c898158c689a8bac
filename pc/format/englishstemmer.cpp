#include "englishstemmer.h"

#include <string>
#include <string_view>

namespace {

// The word being stemmed; end is one past its last letter as the steps cut it, stem the end of
// the part before the suffix a step is looking at.
class Stemmer
{
public:
    explicit Stemmer(std::string word) : b(std::move(word)), end(b.size()) {}

    std::string run()
    {
        step1ab();
        if (end > 2) {
            step1c();
            step2();
            step3();
            step4();
            step5();
        }
        return b.substr(0, end);
    }

private:
    std::string b;
    size_t end;
    size_t stem = 0;

    // A consonant is a letter other than a, e, i, o, u, and other than a y after a consonant.
    bool consonant(size_t i) const
    {
        switch (b[i]) {
        case 'a':
        case 'e':
        case 'i':
        case 'o':
        case 'u':
            return false;
        case 'y':
            return i == 0 || !consonant(i - 1);
        default:
            return true;
        }
    }

    // How many vowel-consonant sequences the stem holds: [C](VC)^m[V].
    int measure() const
    {
        int m = 0;
        size_t i = 0;
        while (i < stem && consonant(i))
            ++i;
        while (i < stem) {
            while (i < stem && !consonant(i))
                ++i;
            if (i >= stem)
                break;
            while (i < stem && consonant(i))
                ++i;
            ++m;
        }
        return m;
    }

    bool vowelInStem() const
    {
        for (size_t i = 0; i < stem; ++i) {
            if (!consonant(i))
                return true;
        }
        return false;
    }

    // Whether the letters up to j end in a double consonant.
    bool doubleConsonant(size_t j) const { return j >= 1 && b[j] == b[j - 1] && consonant(j); }

    // Whether the letters up to i end consonant-vowel-consonant, the last not w, x or y: "hop".
    bool cvc(size_t i) const
    {
        if (i < 2 || !consonant(i) || consonant(i - 1) || !consonant(i - 2))
            return false;
        return b[i] != 'w' && b[i] != 'x' && b[i] != 'y';
    }

    // Whether the word (up to end) ends in suffix; sets stem to where the suffix begins.
    bool ends(std::string_view suffix)
    {
        if (suffix.size() > end || b.compare(end - suffix.size(), suffix.size(), suffix) != 0)
            return false;
        stem = end - suffix.size();
        return true;
    }

    void setTo(std::string_view replacement)
    {
        b.replace(stem, end - stem, replacement);
        end = stem + replacement.size();
    }

    void replaceIfMeasured(std::string_view replacement)
    {
        if (measure() > 0)
            setTo(replacement);
    }

    // Plurals and -ed / -ing: caresses → caress, ponies → poni, cats → cat; agreed → agree,
    // plastered → plaster, hopping → hop, filing → file.
    void step1ab()
    {
        if (b[end - 1] == 's') {
            if (ends("sses"))
                end -= 2;
            else if (ends("ies"))
                setTo("i");
            else if (end >= 2 && b[end - 2] != 's')
                --end;
        }
        if (ends("eed")) {
            if (measure() > 0)
                --end;
        } else if ((ends("ed") || ends("ing")) && vowelInStem()) {
            end = stem;
            if (ends("at"))
                setTo("ate");
            else if (ends("bl"))
                setTo("ble");
            else if (ends("iz"))
                setTo("ize");
            else if (doubleConsonant(end - 1)) {
                const char last = b[end - 1];
                if (last != 'l' && last != 's' && last != 'z')
                    --end;
            } else {
                stem = end;
                if (measure() == 1 && cvc(end - 1))
                    setTo("e");
            }
        }
    }

    // A final y after a vowel in the stem is i: happy → happi, so that happiness meets it.
    void step1c()
    {
        if (ends("y") && vowelInStem())
            b[end - 1] = 'i';
    }

    // Double suffixes to single ones: relational → relate, digitizer → digitize.
    void step2()
    {
        static const std::pair<std::string_view, std::string_view> rules[] = {
            {"ational", "ate"}, {"tional", "tion"}, {"enci", "ence"},   {"anci", "ance"},
            {"izer", "ize"},    {"bli", "ble"},     {"alli", "al"},     {"entli", "ent"},
            {"eli", "e"},       {"ousli", "ous"},   {"ization", "ize"}, {"ation", "ate"},
            {"ator", "ate"},    {"alism", "al"},    {"iveness", "ive"}, {"fulness", "ful"},
            {"ousness", "ous"}, {"aliti", "al"},    {"iviti", "ive"},   {"biliti", "ble"},
            {"logi", "log"}};
        for (const auto &[suffix, replacement] : rules) {
            if (ends(suffix)) {
                replaceIfMeasured(replacement);
                return;
            }
        }
    }

    // -ic-, -full, -ness and the like: triplicate → triplic, hopeful → hope, goodness → good.
    void step3()
    {
        static const std::pair<std::string_view, std::string_view> rules[] = {
            {"icate", "ic"}, {"ative", ""}, {"alize", "al"}, {"iciti", "ic"},
            {"ical", "ic"},  {"ful", ""},   {"ness", ""}};
        for (const auto &[suffix, replacement] : rules) {
            if (ends(suffix)) {
                replaceIfMeasured(replacement);
                return;
            }
        }
    }

    // The last suffixes, where enough of the word stays: revival → reviv, adoption → adopt.
    void step4()
    {
        static const std::string_view suffixes[] = {
            "al",  "ance", "ence", "er",  "ic",  "able", "ible", "ant", "ement", "ment",
            "ent", "ion",  "ou",   "ism", "ate", "iti",  "ous",  "ive", "ize"};
        for (const std::string_view suffix : suffixes) {
            if (!ends(suffix))
                continue;
            // "-ment" is tried before "-ent" only where it is the longer match.
            if (suffix == "ion" && (stem == 0 || (b[stem - 1] != 's' && b[stem - 1] != 't')))
                return;
            if (measure() > 1)
                end = stem;
            return;
        }
    }

    // A final e, and a double l, where enough stays: probate → probat, controll → control.
    void step5()
    {
        stem = end;
        if (b[end - 1] == 'e') {
            stem = end - 1;
            const int m = measure();
            if (m > 1 || (m == 1 && !cvc(end - 2)))
                --end;
        }
        stem = end;
        if (b[end - 1] == 'l' && doubleConsonant(end - 1) && measure() > 1)
            --end;
    }
};

} // namespace

namespace {

// British spellings as American ones, so that both meet: centre as center before the stemming
// (the two stem apart), colour as color and grey as gray after it.
std::string americanBeforeStem(std::string word)
{
    for (const std::string_view ending : {"tre", "bre", "tres", "bres"}) {
        const size_t at = word.size() - ending.size();
        if (word.size() > ending.size() + 1 && word.compare(at, ending.size(), ending) == 0) {
            std::swap(word[at + 1], word[at + 2]);
            break;
        }
    }
    return word;
}

std::string americanAfterStem(std::string stem)
{
    if (stem.size() >= 5 && stem.compare(stem.size() - 3, 3, "our") == 0)
        stem.erase(stem.size() - 2, 1);
    else if (stem == "grei")
        stem = "grai";
    return stem;
}

} // namespace

QString englishStem(const QString &word)
{
    if (word.size() <= 2)
        return word;
    for (const QChar c : word) {
        if (c < QLatin1Char('a') || c > QLatin1Char('z'))
            return word;
    }
    const std::string spelled = americanBeforeStem(word.toLatin1().toStdString());
    return QString::fromLatin1(americanAfterStem(Stemmer(spelled).run()));
}
