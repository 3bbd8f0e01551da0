/*
 * Turns ASCII text into Code 128 modules in two steps. Values builds the sequence of symbol
 * values: start, optional FNC1, data with set switches, check and stop. Encode then expands each
 * value through Widths into alternating bar and space modules.
 */
#include "platform/report/render/Code128Encoder.h"

#include <array>

namespace report::render {

namespace {

// Bar/space widths of the 107 symbol values; the stop value has seven elements.
constexpr std::array<const char *, 107> kWidths = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232", "2331112"};

constexpr int kCodeC = 99;
constexpr int kCodeB = 100;
constexpr int kCodeA = 101;
constexpr int kFnc1 = 102;
constexpr int kStartA = 103;
constexpr int kStop = 106;

using CodeSet = Code128Encoder::CodeSet;

// Set A takes character codes 0 to 95 and set B takes 32 to 127; together they cover all of ASCII.
bool InSetA(char16_t c) { return c < 96; }
bool InSetB(char16_t c) { return c >= 32 && c < 128; }

bool DigitPairAt(const QString &text, qsizetype i)
{
    // The < 128 tests keep non-ASCII digits, which isDigit accepts, out of set C.
    return i + 1 < text.size() && text[i].isDigit() && text[i + 1].isDigit()
           && text[i].unicode() < 128 && text[i + 1].unicode() < 128;
}

int SwitchValue(CodeSet to)
{
    switch (to) {
    case CodeSet::A: return kCodeA;
    case CodeSet::B: return kCodeB;
    case CodeSet::C: return kCodeC;
    }
    return kCodeB;
}

} // namespace

std::vector<int> Code128Encoder::Values(const QString &text, CodeSet startSet, bool gs1)
{
    // Rejecting non-ASCII here is what lets the loop below finish: every remaining character fits
    // set A or set B.
    for (QChar c : text) {
        if (c.unicode() >= 128)
            return {};
    }
    // Start values follow the enum order: A is 103, B is 104 and C is 105.
    std::vector<int> values{kStartA + static_cast<int>(startSet)};
    if (gs1)
        values.push_back(kFnc1);
    CodeSet set = startSet;
    qsizetype i = 0;
    while (i < text.size()) {
        const char16_t c = text[i].unicode();
        if (set == CodeSet::C && DigitPairAt(text, i)) {
            values.push_back((c - u'0') * 10 + (text[i + 1].unicode() - u'0'));
            i += 2;
        } else if (set == CodeSet::A && InSetA(c)) {
            // Set A carries control codes 0 to 31 as values 64 to 95, and codes from 32 as values
            // 0 to 63.
            values.push_back(c >= 32 ? c - 32 : c + 64);
            ++i;
        } else if (set == CodeSet::B && InSetB(c)) {
            values.push_back(c - 32);
            ++i;
        } else {
            // A switch does not advance i, so the same character is tried again in the new set.
            // Once the loop has left set C it never switches back to it.
            set = InSetB(c) ? CodeSet::B : CodeSet::A;
            values.push_back(SwitchValue(set));
        }
    }
    // Reduced as it goes: the weighted sum of a long text overflows an int.
    int check = values.front();
    // Weights are the positions 1, 2, ... after the start. For "A" from set B the values are 104
    // and 33, and the check is (104 + 1*33) % 103 = 34.
    for (size_t k = 1; k < values.size(); ++k)
        check = (check + static_cast<int>(k % 103) * values[k]) % 103;
    values.push_back(check);
    values.push_back(kStop);
    return values;
}

QString Code128Encoder::Widths(int value)
{
    // std::array::at throws std::out_of_range for a value outside 0 to 106.
    return QString::fromLatin1(kWidths.at(static_cast<size_t>(value)));
}

BarcodeSymbol Code128Encoder::Encode(const QString &text, CodeSet startSet, bool gs1)
{
    BarcodeSymbol symbol;
    symbol.text = text;
    // An empty text gives no modules, rather than a symbol made only of start, check and stop.
    if (text.isEmpty())
        return symbol;
    for (int value : Values(text, startSet, gs1)) {
        bool bar = true;
        for (QChar w : Widths(value)) {
            // Each width digit adds that many modules, starting with a bar and then alternating.
            symbol.modules.insert(symbol.modules.end(), static_cast<size_t>(w.digitValue()), bar);
            bar = !bar;
        }
    }
    return symbol;
}

} // namespace report::render
