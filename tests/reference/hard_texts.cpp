// The generator of hard inputs. Decimal digits of exact values come from the exact model, so
// "one ulp above 10^-7" is written with as many digits as the case needs.
#include "tests/reference/hard_texts.h"

#include "fields/number_bits.h"
#include "tests/support/test_number.h"

#include "tests/reference/extended.h"
#include "tests/reference/reference_core.h"

#include <array>
#include <cmath>
#include <limits>

namespace hdb::reference {
namespace {

// Fixed texts at the limits: digits around 2^64, where accumulating them starts to round; the
// largest finite value and just past it; the smallest normal and subnormal values; exponents
// on both sides of the 500 that stops exponent digits.
constexpr std::array kLimitTexts = {
    "18446744073709551615",
    "18446744073709551616",
    "18446744073709551617",
    "18446744073709551619",
    "184467440737095516165",
    "36893488147419103231",
    "36893488147419103233",
    "1844674407370955161.5",
    "1e4931",
    "1e4932",
    "2e4932",
    "1.2e4932",
    "1.18973149535723176502e4932",
    "1.18973149535723176503e4932",
    "1.18973149535723176508e4932",
    "1.189731495357231765085759326628007e4932",
    "0.1e4933",
    "10e4931",
    "0.00001e4937",
    "100000e4928",
    "1e-4932",
    "1e-4933",
    "1e-4950",
    "1e-4951",
    "3.36210314311209350626e-4932",
    "3.6451995318824746025e-4951",
    "1.8225997659412373012e-4951",
    "5.4677992978237119037e-4951",
    "12345e-4936",
    "1e499",
    "1e500",
    "1e0499",
    "1e00500",
    "1e-499",
    "1e-500",
    "1e4999",
    "1e-4999",
    "1e5000",
    "1e-5000",
    "1e49999",
    "0e4999",
    "0e5000",
    "-0e4999",
    "0.0e-4999",
};

// Malformed texts, and a few that only look malformed (".e5", "-.", "1e+"). A "." here stands
// for the separator in about half of the uses.
constexpr std::array kTrickyTexts = {
    "",      "  ",     "..",       "1.2.3",   "5..",    "-",    "+",     "+-3",   "-+3",
    "--3",   "++3",    "e5",       "E5",      "-e5",    ".e5",  "e",     "E",     "1e5x",
    "1x",    "x1",     "1 2",      "1 .5",    "1. 5",   " - 3", "1e 5",  "1e+-5", "1e--5",
    "1ee5",  "1e5e5",  "1e5.5",    "1e.5",    "1,5",    "1\t",  "\t1",   "abc",   "\uFF11",
    "0x10",  "inf",    "nan",      "1_000",   "1'000",  ".5.",  "5.e",   "5.E+",  "+.",
    "-.",    ".",      "1e+",      "1E-",     "-0",     "-0.",  "00.00", "1e-0",  "\xD9",
    "1\xD9", "\u066B", "1\u066B5", "1\u00A0", " +1e1 ", "1d5",  "1f",    "1.5L",
};

// The characters a mutation inserts: everything the parser looks at, and some it must refuse.
constexpr std::string_view kMutationCharacters = "0123456789.,eE+- \tx";

} // namespace

std::string HardTexts::next(std::string_view separator) {
    separator_ = std::string(separator);
    std::string text = chance(0.1) ? malformed() : number();
    if (chance(0.3))
        text = decorate(std::move(text));
    if (chance(0.1))
        text = mutate(std::move(text));
    return text;
}

std::string HardTexts::number() {
    switch (uniform(0, 9)) {
    case 0:
    case 1:
    case 2:
        return longDigitRun();
    case 3:
    case 4:
        return nextToPowerOfTen();
    case 5:
        return halfwayAtDecimal(9);
    case 6:
        return halfwayAtDecimal(chance(0.7) ? 2 : int(uniform(0, 8)));
    case 7:
        return reachingEighteenDigits();
    case 8:
        return nearTheLimits();
    default:
        // What a user types: a few digits, maybe a fraction.
        return layOut(randomDigits(uniform(1, 12), true), uniform(-9, 12));
    }
}

std::string HardTexts::randomDigits(long count, bool leadingNonZero) {
    std::string digits;
    // Runs of nines and zeros are where carries and cut-offs happen.
    const int style = int(uniform(0, 5));
    for (long i = 0; i < count; ++i) {
        char digit = char('0' + uniform(0, 9));
        if (style == 0 && chance(0.8))
            digit = '9';
        else if (style == 1 && chance(0.8))
            digit = '0';
        digits += digit;
    }
    if (leadingNonZero && !digits.empty() && digits[0] == '0')
        digits[0] = char('1' + uniform(0, 8));
    return digits;
}

std::string HardTexts::longDigitRun() {
    if (chance(0.0002)) {
        // Far beyond what the type holds: the digits overflow, or a fraction needs a power
        // of ten past the range.
        const long count = uniform(300, 6000);
        if (chance(0.5))
            return randomDigits(count, true);
        return "0" + separator_ + std::string(std::size_t(count), '0') + "1" +
               (chance(0.5) ? exponentText(uniform(4000, 4999)) : "");
    }
    const long count = chance(0.85) ? uniform(19, 40) : uniform(1, 18);
    std::string digits = randomDigits(count, !chance(0.1));
    const long exponent = chance(0.8) ? uniform(-12, 25) : uniform(-80, 80);
    return layOut(digits, exponent);
}

std::string HardTexts::nextToPowerOfTen() {
    long n = uniform(-10, 19);
    if (chance(0.15))
        n = uniform(20, 45);
    else if (chance(0.1))
        n = chance(0.5) ? uniform(4900, 4932) : uniform(-4950, -4900);
    Number x = Extended::nearest(false, exactPowerOfTen(n)).toNumber();
    for (long step = uniform(-2, 2); step != 0; step += step < 0 ? 1 : -1)
        x = step < 0 ? testing::nextBelow(x) : testing::nextAbove(x);
    if (x == 0)
        return "0";
    // The exact decimal of x, cut to 18 to 40 digits, rounded down, to nearest or up.
    const mpq_class exact = Extended::fromNumber(x).magnitude();
    const long d = decimalExponent(Extended::fromNumber(x));
    const long count = uniform(18, 40);
    const mpq_class scaled = exact * exactPowerOfTen(count - d);
    mpz_class digits = scaled.get_num() / scaled.get_den();
    const long rounding = uniform(0, 2);
    if (rounding == 2 || (rounding == 1 && scaled - digits >= mpq_class(1, 2)))
        ++digits;
    const std::string text = digits.get_str();
    return layOut(text, d + long(text.size()) - count);
}

std::string HardTexts::halfwayAtDecimal(int decimals) {
    // An integer part short enough that the cut falls at this decimal, not at 18 digits.
    const long integerDigits = uniform(0, 17 - decimals);
    std::string text =
        integerDigits == 0 ? (chance(0.5) ? "0" : "") : randomDigits(integerDigits, true);
    text += separator_;
    text += randomDigits(decimals, false);
    text += '5';
    switch (uniform(0, 4)) {
    case 0:
        text += std::string(std::size_t(uniform(1, 12)), '0');
        break;
    case 1:
        text += std::string(std::size_t(uniform(0, 12)), '0') + "1";
        break;
    case 2:
        text =
            text.substr(0, text.size() - 1) + "4" + std::string(std::size_t(uniform(1, 14)), '9');
        break;
    case 3:
        text += randomDigits(uniform(1, 12), false);
        break;
    default:
        break;
    }
    return text;
}

std::string HardTexts::reachingEighteenDigits() {
    std::string digits(std::size_t(uniform(17, 26)), '9');
    if (chance(0.5))
        digits += randomDigits(uniform(1, 6), false);
    if (chance(0.15)) // assign and append: "1" + std::string(...) draws a false -Wrestrict
        digits.assign(1, '1').append(std::size_t(uniform(0, 25)), '0');
    return layOut(digits, uniform(-12, 40));
}

std::string HardTexts::nearTheLimits() {
    if (chance(0.4))
        return kLimitTexts[std::size_t(uniform(0, long(kLimitTexts.size()) - 1))];
    const std::string digits = randomDigits(uniform(1, 25), true);
    static constexpr std::array<long, 12> kExponents = {499,  500,   501,   -499, -500, 4999,
                                                        5000, -4999, 49999, 4931, 4932, -4932};
    long exponent = kExponents[std::size_t(uniform(0, long(kExponents.size()) - 1))];
    if (chance(0.5))
        exponent = chance(0.5) ? uniform(4920, 4940) : -uniform(4920, 4975);
    const long split = uniform(0, long(digits.size()));
    std::string text = digits.substr(0, std::size_t(split));
    if (split < long(digits.size()) || chance(0.3))
        text += separator_ + digits.substr(std::size_t(split));
    return text + exponentText(exponent);
}

std::string HardTexts::malformed() {
    std::string text = kTrickyTexts[std::size_t(uniform(0, long(kTrickyTexts.size()) - 1))];
    if (separator_ != "." && chance(0.5)) {
        for (std::size_t at = text.find('.'); at != std::string::npos;
             at = text.find('.', at + separator_.size()))
            text.replace(at, 1, separator_);
    }
    return text;
}

std::string HardTexts::decorate(std::string text) {
    static constexpr std::array<std::string_view, 6> kSigns = {"", "", "+", "-", "-", "- "};
    std::string decorated(std::size_t(uniform(0, 3)), ' ');
    decorated += kSigns[std::size_t(uniform(0, long(kSigns.size()) - 1))];
    decorated += text;
    decorated += std::string(std::size_t(uniform(0, 3)), ' ');
    return decorated;
}

std::string HardTexts::mutate(std::string text) {
    const std::size_t at = std::size_t(uniform(0, long(text.size())));
    const char inserted =
        kMutationCharacters[std::size_t(uniform(0, kMutationCharacters.size() - 1))];
    switch (uniform(0, 3)) {
    case 0:
        text.insert(at, 1, inserted);
        break;
    case 1:
        if (at < text.size())
            text.erase(at, 1);
        break;
    case 2:
        if (at < text.size())
            text[at] = inserted;
        break;
    default:
        text.insert(at, separator_);
        break;
    }
    return text;
}

std::string HardTexts::layOut(const std::string& digits, long exponent) {
    const long length = long(digits.size());
    if (chance(0.5) && exponent > -40 && exponent < length + 30) {
        if (exponent <= 0)
            return (chance(0.5) ? "0" : "") + separator_ +
                   std::string(std::size_t(-exponent), '0') + digits;
        if (exponent < length)
            return digits.substr(0, std::size_t(exponent)) + separator_ +
                   digits.substr(std::size_t(exponent));
        return digits + std::string(std::size_t(exponent - length), '0') +
               (chance(0.2) ? separator_ : "");
    }
    const long split = uniform(0, length);
    std::string text = digits.substr(0, std::size_t(split));
    if (split < length || chance(0.2))
        text += separator_ + digits.substr(std::size_t(split));
    return text + exponentText(exponent - split);
}

std::string HardTexts::exponentText(long exponent) {
    std::string text = chance(0.5) ? "e" : "E";
    if (exponent < 0)
        text += '-';
    else if (chance(0.2))
        text += '+';
    if (chance(0.1))
        text += std::string(std::size_t(uniform(1, 3)), '0');
    return text + std::to_string(exponent < 0 ? -exponent : exponent);
}

namespace {

// The value of the type nearest to q, moved by `ulps` steps.
Number near(const mpq_class& q, int ulps) {
    Number x = Extended::nearest(false, q).toNumber();
    for (; ulps < 0; ++ulps)
        x = testing::nextBelow(x);
    for (; ulps > 0; --ulps)
        x = testing::nextAbove(x);
    return x;
}

void addNeighbours(std::vector<Number>& values, const mpq_class& q) {
    for (int ulps = -2; ulps <= 2; ++ulps) {
        values.push_back(near(q, ulps));
        values.push_back(-near(q, ulps));
    }
}

mpz_class randomInteger(std::mt19937_64& random, int digits) {
    mpz_class n = static_cast<unsigned long>(1 + random() % 9);
    for (int i = 1; i < digits; ++i)
        n = n * 10 + static_cast<unsigned long>(random() % 10);
    return n;
}

} // namespace

std::vector<Number> formatEdgeValues(std::uint64_t seed) {
    std::mt19937_64 random(seed);
    std::vector<Number> values;
    for (long n = -12; n <= 45; ++n) {
        addNeighbours(values, exactPowerOfTen(n));
        // Just under 10^n by half a unit of the 18th and of the 19th digit: N reaches 10^18.
        addNeighbours(values,
                      exactPowerOfTen(n) * mpq_class("1999999999999999999/2000000000000000000"));
        addNeighbours(values, exactPowerOfTen(n) * (1 - mpq_class(1, 20) * exactPowerOfTen(-18)));
    }
    for (long n = 4900; n <= 4932; ++n)
        addNeighbours(values, exactPowerOfTen(n));
    for (int i = 0; i < 500; ++i) {
        // N itself halfway between two integers, which goes to the even one: an eighteen-digit
        // value and a half, and nineteen-digit ones ending in 5, among them ...4995 and ...4985
        // where the even choice decides the fifteen digits of the general form.
        const mpz_class eighteen = randomInteger(random, 18);
        addNeighbours(values, eighteen + mpq_class(1, 2));
        addNeighbours(values, mpq_class(eighteen * 10 + 5));
        addNeighbours(values, mpq_class(eighteen / 1000 * 10000 + 4995));
        addNeighbours(values, mpq_class(eighteen / 1000 * 10000 + 4985));
    }
    for (int i = 0; i < 1500; ++i) {
        // Halfway at the ninth decimal (integer part of up to eight digits), at the second
        // (up to sixteen), and at the fifteenth significant digit of the general form.
        const mpq_class half(1, 2);
        addNeighbours(values,
                      (randomInteger(random, int(random() % 17) + 1) + half) * exactPowerOfTen(-9));
        addNeighbours(values,
                      (randomInteger(random, int(random() % 18) + 1) + half) * exactPowerOfTen(-2));
        addNeighbours(values, (randomInteger(random, 15) + half) *
                                  exactPowerOfTen(long(random() % 30) + 4));
    }
    for (int i = 0; i < 20000; ++i) {
        // Any bit pattern of a finite value, subnormals included.
        const auto exponent = std::uint16_t(random() % 0x7FFF);
        const std::uint64_t topBit = exponent > 0 ? std::uint64_t{1} << 63 : 0;
        const std::uint64_t significand = (random() & ~(std::uint64_t{1} << 63)) | topBit;
        values.push_back(numberFromBits({(random() & 1) != 0, exponent, significand}));
    }
    const Number extremes[] = {testing::kLargestNumber,
                               numberFromBits({false, 1, std::uint64_t{1} << 63}),
                               testing::kSmallestSubnormal, Number(0), -Number(0)};
    values.insert(values.end(), std::begin(extremes), std::end(extremes));
    return values;
}

} // namespace hdb::reference
