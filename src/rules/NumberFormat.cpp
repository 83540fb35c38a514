/*
 * Turns doubles, whole numbers and text arguments into display text without consulting the C
 * locale. A double is first reduced to a string of 15 decimal digits by toDigits, and rounding,
 * padding and the choice between plain and exponent form then work on that string. formatText
 * walks a composite text and hands each item to formatArg, which picks the writer by argument type
 * and item format. The decimal mark is process-wide state that formatNumber and formatGeneral read
 * as they run, so it has to be set before the first text is made.
 */
#include "NumberFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace rules {

namespace {

// Atomic so that one thread may set the mark while others format.
std::atomic<char> shownDecimalMark{'.'};

constexpr int significantDigits = 15;
// The general form writes 0.0001 in full but 1E-05 and 1E+15 with an exponent.
constexpr int smallestFixedExponent = -4;

// A magnitude as its first 15 significant decimal digits and the place of the decimal point:
// the value is 0.d1d2...d15 times 10^pointPos.
struct Digits
{
    std::string digits;
    // 2.675 has pointPos 1, 1500 has 4 and 0.05 has -1.
    int pointPos = 0;
    // While this is true `digits` is empty, so it must be tested before indexing them.
    bool zero = true;
};

// Expects a finite magnitude: both callers turn away NaN and infinity first and pass std::fabs of
// the value.
Digits toDigits(double magnitude)
{
    Digits d;
    if (magnitude == 0) return d;
    // fmt writes the correctly rounded digits and never looks at the locale.
    std::string text = fmt::format("{:.{}e}", magnitude, significantDigits - 1);
    std::size_t e = text.find('e');
    // The text is one digit, the point, then 14 digits up to the 'e'; joining the parts around the
    // point leaves 15 digits.
    d.digits = text.substr(0, 1) + text.substr(2, e - 2);
    int exponent = 0;
    // std::from_chars accepts '-' but not '+', so a plus sign is skipped together with the 'e'.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    d.pointPos = exponent + 1;
    d.zero = false;
    return d;
}

// Adds one to a string of decimal digits.
void increment(std::string& number)
{
    for (auto it = number.rbegin(); it != number.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    // Reached when every digit was 9: "999" has become "000" and now grows to "1000".
    number.insert(number.begin(), '1');
}

// The digits of |value| x 10^decimals rounded half away from zero to a whole number.
std::string scaledWholeDigits(const Digits& d, int decimals)
{
    if (d.zero) return "0";
    // How many digits stand before the point after scaling: 2.675 with 2 decimals keeps 3, "267",
    // and the 5 that follows lifts it to "268".
    int kept = d.pointPos + decimals;
    // The scaled value is below 0.1 and cannot round up: 0.004 with 1 decimal gives -1 here.
    if (kept < 0) return "0";
    // The first digit is itself the rounding digit: 0.05 with 1 decimal yields "1", which stands
    // for 0.1.
    if (kept == 0) return d.digits[0] >= '5' ? "1" : "0";
    // No digit is left to round on, so the places past the 15th are filled with zeros.
    if (kept >= significantDigits) return d.digits + std::string(kept - significantDigits, '0');
    std::string number = d.digits.substr(0, kept);
    if (d.digits[kept] >= '5') increment(number);
    return number;
}

bool allZeros(std::string_view digits)
{
    return digits.find_first_not_of('0') == std::string_view::npos;
}

std::string nonFinite(double value)
{
    // NaN goes first: it compares false with 0 and would otherwise read "Infinity".
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

struct Pattern
{
    std::size_t minInteger = 0;
    std::size_t minDecimals = 0;
    std::size_t maxDecimals = 0;
};

// "##0.0#" gives minInteger 1, minDecimals 1 and maxDecimals 2.
Pattern readPattern(std::string_view pattern)
{
    std::size_t dot = pattern.find('.');
    bool valid = pattern.find_first_not_of("0#.") == std::string_view::npos &&
                 pattern.find_first_of("0#") != std::string_view::npos &&
                 (dot == std::string_view::npos || pattern.find('.', dot + 1) == std::string_view::npos);
    if (!valid) throw std::invalid_argument(fmt::format("Unsupported number pattern \"{}\"", pattern));
    std::string_view integer = pattern.substr(0, dot);
    std::string_view fraction = dot == std::string_view::npos ? std::string_view{} : pattern.substr(dot + 1);
    Pattern p;
    std::size_t firstZero = integer.find('0');
    // Every place from the first '0' to the point is mandatory, so "0#" asks for two digits; the
    // decimals mirror this up to their last '0'.
    p.minInteger = firstZero == std::string_view::npos ? 0 : integer.size() - firstZero;
    std::size_t lastZero = fraction.rfind('0');
    p.minDecimals = lastZero == std::string_view::npos ? 0 : lastZero + 1;
    p.maxDecimals = fraction.size();
    return p;
}

bool isWholeNumberFormat(std::string_view itemFormat)
{
    return !itemFormat.empty() && (itemFormat[0] == 'D' || itemFormat[0] == 'd') &&
           itemFormat.find_first_not_of("0123456789", 1) == std::string_view::npos;
}

int wholeNumberDigits(std::string_view itemFormat)
{
    if (itemFormat.size() == 1) return 1;
    int digits = 0;
    // A count too large for int leaves `digits` at 0, which means no padding.
    std::from_chars(itemFormat.data() + 1, itemFormat.data() + itemFormat.size(), digits);
    return digits;
}

std::string formatArg(const FormatArg& arg, std::string_view itemFormat)
{
    if (auto* text = std::get_if<std::string_view>(&arg)) return std::string(*text);
    if (auto* whole = std::get_if<std::int64_t>(&arg)) {
        if (itemFormat.empty()) return formatWholeNumber(*whole, 1);
        if (isWholeNumberFormat(itemFormat)) return formatWholeNumber(*whole, wholeNumberDigits(itemFormat));
        // The custom pattern goes through double and the 15-digit reduction, so longer whole
        // numbers end in zeros here, while the "D" form writes them exactly.
        return formatNumber(static_cast<double>(*whole), itemFormat);
    }
    double number = std::get<double>(arg);
    if (itemFormat.empty()) return formatGeneral(number);
    if (isWholeNumberFormat(itemFormat))
        throw std::invalid_argument(fmt::format("The format \"{}\" takes a whole number", itemFormat));
    return formatNumber(number, itemFormat);
}

} // namespace

void setDecimalMark(char mark)
{
    shownDecimalMark = mark;
}

char decimalMark()
{
    return shownDecimalMark;
}

std::string withDecimalMark(std::string number)
{
    std::replace(number.begin(), number.end(), '.', decimalMark());
    return number;
}

std::string formatNumber(double value, std::string_view pattern)
{
    // Read before the value is looked at, so a bad pattern throws even for NaN.
    Pattern p = readPattern(pattern);
    if (!std::isfinite(value)) return nonFinite(value);
    std::string number = scaledWholeDigits(toDigits(std::fabs(value)), static_cast<int>(p.maxDecimals));
    // Leaves at least one digit before the decimals: 0.05 under "0.00" arrives as "5" and becomes
    // "005", which splits into "0" and "05".
    if (number.size() <= p.maxDecimals) number.insert(0, p.maxDecimals + 1 - number.size(), '0');
    std::string integer = number.substr(0, number.size() - p.maxDecimals);
    std::string fraction = number.substr(number.size() - p.maxDecimals);

    // For an all-zero part the search returns npos and everything is erased; the next line puts
    // back what the pattern demands. "#.00" therefore writes 0.05 as ".05", and "#" writes zero as
    // an empty text.
    integer.erase(0, integer.find_first_not_of('0'));
    if (integer.size() < p.minInteger) integer.insert(0, p.minInteger - integer.size(), '0');
    while (fraction.size() > p.minDecimals && fraction.back() == '0')
        fraction.pop_back();

    std::string text = fraction.empty() ? integer : integer + decimalMark() + fraction;
    // The sign depends on the rounded digits, not the value, so -0.001 under "0.00" reads "0.00".
    if (value < 0 && !allZeros(number)) text.insert(0, 1, '-');
    return text;
}

std::string formatWholeNumber(std::int64_t value, int minDigits)
{
    // Negated as unsigned because the lowest int64 has no positive counterpart in the signed type.
    std::uint64_t magnitude =
        value < 0 ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
    std::string digits = fmt::format("{}", magnitude);
    // The sign is not counted: -5 with 2 digits reads "-05".
    if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, minDigits - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

std::string formatGeneral(double value)
{
    if (!std::isfinite(value)) return nonFinite(value);
    Digits d = toDigits(std::fabs(value));
    // Also catches negative zero, which thus shows no sign.
    if (d.zero) return "0";
    std::string digits = d.digits;
    digits.erase(digits.find_last_not_of('0') + 1);
    int exponent = d.pointPos - 1;
    std::string text;
    // The exponent comes from the rounded digits, so 999999999999999.9 has already become 1E+15 by
    // now.
    if (exponent >= smallestFixedExponent && exponent < significantDigits) {
        // Three places for the point: before the digits (0.05 is "5" with pointPos -1, one zero
        // between), after them (1500 is "15" with pointPos 4, two zeros added) or among them
        // (2.5).
        if (d.pointPos <= 0)
            text = "0" + std::string(1, decimalMark()) + std::string(-d.pointPos, '0') + digits;
        else if (static_cast<std::size_t>(d.pointPos) >= digits.size())
            text = digits + std::string(d.pointPos - digits.size(), '0');
        else
            text = digits.substr(0, d.pointPos) + decimalMark() + digits.substr(d.pointPos);
    } else {
        text = digits.substr(0, 1);
        if (digits.size() > 1) text += decimalMark() + digits.substr(1);
        text += fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
    }
    return value < 0 ? "-" + text : text;
}

std::string formatText(std::string_view composite, std::initializer_list<FormatArg> args)
{
    std::string out;
    std::size_t i = 0;
    while (i < composite.size()) {
        char c = composite[i];
        // An item's closing brace is consumed with the item, so a '}' met here has to be one of a
        // doubled pair.
        if (c == '}') {
            if (i + 1 < composite.size() && composite[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            throw std::invalid_argument(fmt::format("Unmatched '}}' in \"{}\"", composite));
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < composite.size() && composite[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // The first '}' ends the item, so an item format cannot contain a brace.
        std::size_t close = composite.find('}', i);
        if (close == std::string_view::npos)
            throw std::invalid_argument(fmt::format("Unclosed '{{' in \"{}\"", composite));
        std::string_view item = composite.substr(i + 1, close - i - 1);
        std::size_t colon = item.find(':');
        std::string_view indexText = item.substr(0, colon);
        std::string_view itemFormat =
            colon == std::string_view::npos ? std::string_view{} : item.substr(colon + 1);
        std::size_t index = 0;
        auto [end, error] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        // The whole index text must be digits: "{}", "{-1}" and "{0 }" all throw, as does an index
        // past the last argument.
        if (error != std::errc{} || end != indexText.data() + indexText.size() || index >= args.size())
            throw std::invalid_argument(fmt::format("No argument for \"{{{}}}\" in \"{}\"", item, composite));
        out += formatArg(*(args.begin() + index), itemFormat);
        i = close + 1;
    }
    return out;
}

} // namespace rules
