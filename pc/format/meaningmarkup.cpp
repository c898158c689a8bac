#include "meaningmarkup.h"

namespace {

const char *const numerals[maxSections] = {"I",  "II",  "III",  "IV", "V",
                                           "VI", "VII", "VIII", "IX", "X"};

} // namespace

QString romanNumeral(int index)
{
    return index >= 0 && index < maxSections ? QLatin1String(numerals[index]) : QString();
}

bool isRomanNumeral(QStringView text)
{
    for (const char *numeral : numerals) {
        if (text == QLatin1String(numeral))
            return true;
    }
    return false;
}
