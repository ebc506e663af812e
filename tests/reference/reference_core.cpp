// The reference parser, display format and rules. Each step is the one the algorithm names,
// spelt out on exact values; the only shortcut skips roundings that cannot change anything.
#include "tests/reference/reference_core.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <stdexcept>
#include <vector>

namespace hdb::reference {
namespace {

// Eighteen significant digits in N; fifteen in the general form.
constexpr long kSignificantDigits = 18;
constexpr long kGeneralFormDigits = 15;
// 10^4933 already rounds to infinity, and rounding is monotonic, so every larger power does.
constexpr long kFirstInfinitePower = 4933;
// An exponent digit is taken only while the exponent read so far is below this.
constexpr long kExponentDigitLimit = 500;

// A left-to-right reader over the text.
class Reader {
  public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool atEnd() const { return at_ == text_.size(); }
    bool take(char c) {
        if (atEnd() || text_[at_] != c)
            return false;
        ++at_;
        return true;
    }
    bool takePrefix(std::string_view prefix) {
        if (prefix.empty() || text_.substr(at_).substr(0, prefix.size()) != prefix)
            return false;
        at_ += prefix.size();
        return true;
    }
    bool nextIsDigit() const { return !atEnd() && text_[at_] >= '0' && text_[at_] <= '9'; }
    // Precondition: nextIsDigit().
    int takeDigit() { return text_[at_++] - '0'; }
    void skipBlanks() {
        while (take(' ')) {
        }
    }

  private:
    std::string_view text_;
    std::size_t at_ = 0;
};

// The digits of a text as value * 10 + digit, each operation rounded. Every integer below
// 2^64 fits the significand, so until the value reaches that no step rounds and the value is
// kept in an integer: the reference spends its time where rounding happens.
class DigitAccumulator {
  public:
    void append(int digit) {
        if (!rounding_) {
            constexpr std::uint64_t kLargest = std::numeric_limits<std::uint64_t>::max();
            if (whole_ <= (kLargest - unsigned(digit)) / 10) {
                whole_ = whole_ * 10 + unsigned(digit);
                return;
            }
            rounding_ = true;
            value_ = Extended(whole_);
        }
        static const Extended ten(10);
        value_ = value_ * ten + Extended(unsigned(digit));
    }

    Extended value() const { return rounding_ ? value_ : Extended(whole_); }

  private:
    std::uint64_t whole_ = 0;
    bool rounding_ = false;
    Extended value_;
};

// The exponent after "E" or "e": a sign and the digits taken while it is below the limit.
long readExponent(Reader& reader) {
    const bool negative = reader.take('-');
    if (!negative)
        reader.take('+');
    long exponent = 0;
    while (reader.nextIsDigit() && exponent < kExponentDigitLimit)
        exponent = exponent * 10 + reader.takeDigit();
    return negative ? -exponent : exponent;
}

// The integer nearest to a finite, non-negative value, ties to even.
mpz_class nearestInteger(const Extended& x) {
    mpz_class integer = x.significand();
    if (x.exponent() >= 0)
        return integer << mp_bitcnt_t(x.exponent());
    const auto fractionBits = mp_bitcnt_t(-x.exponent());
    const bool half = mpz_tstbit(integer.get_mpz_t(), fractionBits - 1) != 0;
    const bool beyondHalf = mpz_scan1(integer.get_mpz_t(), 0) < fractionBits - 1;
    mpz_fdiv_q_2exp(integer.get_mpz_t(), integer.get_mpz_t(), fractionBits);
    if (half && (beyondHalf || mpz_odd_p(integer.get_mpz_t())))
        ++integer;
    return integer;
}

// The sign of |x| - 10^n, for a finite non-zero x, from integers on both sides.
int compareWithPowerOfTen(const Extended& x, long n) {
    mpz_class left = x.significand();
    mpz_class right = 1;
    if (x.exponent() >= 0)
        left <<= mp_bitcnt_t(x.exponent());
    else
        right <<= mp_bitcnt_t(-x.exponent());
    if (n >= 0)
        right *= integerPowerOfTen(n);
    else
        left *= integerPowerOfTen(-n);
    return cmp(left, right);
}

// N, eighteen digits, and the decimal exponent D of the value they stand for (0.N * 10^D).
struct Scaled {
    mpz_class digits;
    long exponent = 0;
};

// |x| times 10^(18-D) by one multiplication or division with the nearest power, rounded to
// an integer; when that reaches 10^18 it is divided by 10, rounded the same way, and D grows.
Scaled scaleToEighteenDigits(const Extended& magnitude) {
    Scaled scaled;
    scaled.exponent = decimalExponent(magnitude);
    const long scale = kSignificantDigits - scaled.exponent;
    const Extended product =
        scale >= 0 ? magnitude * nearestPowerOfTen(scale) : magnitude / nearestPowerOfTen(-scale);
    assert(product.isFinite() && "only reached for magnitudes whose scale is finite");
    scaled.digits = nearestInteger(product);
    if (scaled.digits >= integerPowerOfTen(kSignificantDigits)) {
        const Extended tenth = Extended::nearest(false, mpq_class(scaled.digits)) / Extended(10);
        scaled.digits = nearestInteger(tenth);
        ++scaled.exponent;
    }
    return scaled;
}

// A decimal number: digits (no leading or trailing zero, or empty for zero) times 10^exponent.
struct Decimal {
    std::string digits;
    long exponent = 0;
};

// Keeps the first `keep` of the eighteen digits, half-up on the next one: adding half a unit
// of the last kept place and cutting is the same thing, carry included.
Decimal keepLeadingDigits(const Scaled& scaled, long keep) {
    if (keep < 0)
        return {};
    mpz_class kept = scaled.digits;
    if (keep < kSignificantDigits) {
        const long dropped = kSignificantDigits - keep;
        kept = (kept + 5 * integerPowerOfTen(dropped - 1)) / integerPowerOfTen(dropped);
    }
    if (kept == 0)
        return {};
    Decimal decimal{kept.get_str(), scaled.exponent - keep};
    while (decimal.digits.back() == '0') {
        decimal.digits.pop_back();
        ++decimal.exponent;
    }
    return decimal;
}

// D of a non-zero decimal: the place of its first digit.
long leadingExponent(const Decimal& decimal) {
    return long(decimal.digits.size()) + decimal.exponent;
}

std::string generalForm(const Decimal& decimal, std::string_view separator) {
    std::string text(1, decimal.digits.front());
    if (decimal.digits.size() > 1) {
        text += separator;
        text += decimal.digits.substr(1);
    }
    return text + "E" + std::to_string(leadingExponent(decimal) - 1);
}

std::string fixedForm(const Decimal& decimal, const FormatOptions& options) {
    std::string integer;
    std::string fraction;
    const long length = long(decimal.digits.size());
    if (decimal.digits.empty()) {
        integer = "0";
    } else if (decimal.exponent >= 0) {
        integer = decimal.digits + std::string(std::size_t(decimal.exponent), '0');
    } else if (length > -decimal.exponent) {
        integer = decimal.digits.substr(0, std::size_t(length + decimal.exponent));
        fraction = decimal.digits.substr(std::size_t(length + decimal.exponent));
    } else {
        integer = "0";
        fraction = std::string(std::size_t(-decimal.exponent - length), '0') + decimal.digits;
    }
    assert(long(fraction.size()) <= options.decimals && "never more than the decimals asked");
    if (options.padDecimals)
        fraction.resize(std::size_t(options.decimals), '0');
    if (fraction.empty())
        return integer;
    return integer + std::string(options.separator) + fraction;
}

// A rule constant: the value of the type nearest to its decimal literal, which is exact for
// whole numbers. Literals are digits, an optional "." and digits, an optional exponent.
const Extended& nearestToLiteral(std::string_view literal) {
    static std::map<std::string, Extended, std::less<>> constants;
    if (const auto known = constants.find(literal); known != constants.end())
        return known->second;
    mpz_class digits = 0;
    long fractionDigits = 0;
    bool afterPoint = false;
    std::size_t at = 0;
    for (; at < literal.size() && literal[at] != 'e' && literal[at] != 'E'; ++at) {
        if (literal[at] == '.') {
            afterPoint = true;
            continue;
        }
        if (literal[at] < '0' || literal[at] > '9')
            throw std::invalid_argument("not a decimal constant: " + std::string(literal));
        digits = digits * 10 + (literal[at] - '0');
        fractionDigits += afterPoint ? 1 : 0;
    }
    const long exponent = at < literal.size() ? std::stol(std::string(literal.substr(at + 1))) : 0;
    const mpq_class exact = digits * exactPowerOfTen(exponent - fractionDigits);
    return constants.emplace(literal, Extended::nearest(false, exact)).first->second;
}

} // namespace

const Extended& nearestPowerOfTen(long n) {
    assert(n >= 0 && "only non-negative powers scale");
    static std::vector<std::optional<Extended>> cache(std::size_t(kFirstInfinitePower + 1));
    std::optional<Extended>& power = cache[std::size_t(std::min(n, kFirstInfinitePower))];
    if (!power)
        power = Extended::nearest(false, integerPowerOfTen(std::min(n, kFirstInfinitePower)));
    return *power;
}

long decimalExponent(const Extended& x) {
    assert(x.isFinite() && !x.isZero());
    // A first guess from the binary exponent; the exact comparisons settle it.
    const long leadingBit = long(mpz_sizeinbase(x.significand().get_mpz_t(), 2)) - 1 + x.exponent();
    long d = long(std::floor(double(leadingBit) * 0.3010299956639812)) + 1;
    while (compareWithPowerOfTen(x, d) >= 0)
        ++d;
    while (compareWithPowerOfTen(x, d - 1) < 0)
        --d;
    return d;
}

std::optional<Extended> parse(std::string_view text, std::string_view separator) {
    Reader reader(text);
    reader.skipBlanks();
    const bool negative = reader.take('-');
    if (!negative)
        reader.take('+');

    DigitAccumulator accumulator;
    bool tookCharacter = false;
    while (reader.nextIsDigit()) {
        accumulator.append(reader.takeDigit());
        tookCharacter = true;
    }
    long long fractionDigits = 0;
    if (reader.takePrefix(separator)) {
        tookCharacter = true;
        for (; reader.nextIsDigit(); ++fractionDigits)
            accumulator.append(reader.takeDigit());
    }
    if (!tookCharacter)
        return std::nullopt;

    long exponent = 0;
    if (reader.take('E') || reader.take('e'))
        exponent = readExponent(reader);
    reader.skipBlanks();
    if (!reader.atEnd())
        return std::nullopt;

    // Zero digits stay zero: multiplying them by an infinite power would give NaN.
    const long long power = exponent - fractionDigits;
    const Extended digits = accumulator.value();
    Extended value;
    if (!digits.isZero())
        value = power >= 0 ? digits * nearestPowerOfTen(long(power))
                           : digits / nearestPowerOfTen(long(-power));
    if (!value.isFinite())
        return std::nullopt;
    return negative ? value.negated() : value;
}

std::string format(const Extended& x, const FormatOptions& options) {
    assert(x.isFinite());
    Decimal kept;
    // N's step may raise D by one at most; when even that leaves k below zero the value is
    // written "0" whatever N is (and for the tiniest values 10^(18-D) would be infinite).
    if (!x.isZero() && decimalExponent(x) + 1 + options.decimals >= 0) {
        const Scaled scaled = scaleToEighteenDigits(x.isNegative() ? x.negated() : x);
        kept = keepLeadingDigits(scaled,
                                 std::min(kSignificantDigits, scaled.exponent + options.decimals));
        if (!kept.digits.empty() && leadingExponent(kept) > kSignificantDigits) {
            const std::string sign = x.isNegative() ? "-" : "";
            return sign +
                   generalForm(keepLeadingDigits(scaled, kGeneralFormDigits), options.separator);
        }
    }
    const std::string sign = x.isNegative() && !kept.digits.empty() ? "-" : "";
    return sign + fixedForm(kept, options);
}

std::optional<Extended> applyRule(Extended value, std::span<const RuleStep> steps) {
    for (const RuleStep& step : steps) {
        const Extended& constant = nearestToLiteral(step.literal);
        switch (step.operation) {
        case Operation::multiply:
            value = value * constant;
            break;
        case Operation::divide:
            value = value / constant;
            break;
        case Operation::add:
            value = value + constant;
            break;
        case Operation::subtract:
            value = value - constant;
            break;
        }
        if (!value.isFinite())
            return std::nullopt;
    }
    return value;
}

} // namespace hdb::reference
