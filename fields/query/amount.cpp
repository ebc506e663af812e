/*
 * Keeps query arithmetic exact in Decimal as long as both operands and the operation allow it, and
 * falls back to the rounding Number type otherwise. An operator tries the Decimal path first;
 * failing that, it reads both sides through value() and wraps the result with Amount::of, which
 * turns infinities and NaNs into nullopt. boxText goes the other way, from an amount to text a box
 * can take.
 */
#include "fields/query/amount.h"

#include "fields/display_format.h"
#include "fields/number_parser.h"
#include "fields/powers_of_ten.h"

#include <cmath>

namespace hdb::query {
namespace {

using std::fabs;
using std::isfinite;

Number scaledByPowerOfTen(Number x, int power) {
    // Two steps where one power of ten would leave the table's range.
    while (power > kMaxPowerOfTen) {
        x = x * powerOfTen(2000);
        power -= 2000;
    }
    while (power < -kMaxPowerOfTen) {
        x = x / powerOfTen(2000);
        power += 2000;
    }
    // A negative power divides by the positive one, because the table reaches down only to 10^-10.
    if (power >= 0)
        return x * powerOfTen(power);
    return x / powerOfTen(-power);
}

} // namespace

Amount Amount::of(const Decimal& exact) {
    Amount amount;
    amount.exact_ = exact;
    return amount;
}

std::optional<Amount> Amount::of(Number value) {
    if (!isfinite(value))
        return std::nullopt;
    Amount amount;
    // A new Amount starts as an exact zero; left in place, it would hide the rounded value from
    // exact().
    amount.exact_.reset();
    amount.value_ = value;
    return amount;
}

Number Amount::value() const {
    if (!value_) {
        const ParseResult parsed = parseNumber(exact_->text(), ".");
        // Text that the parser rejects becomes an infinity with the amount's sign, since
        // powerOfTen(5000) lies above the table.
        value_ =
            parsed ? parsed.value : (exact_->negative() ? -powerOfTen(5000) : powerOfTen(5000));
    }
    return *value_;
}

std::optional<Amount> operator+(const Amount& a, const Amount& b) {
    if (a.exact() && b.exact())
        if (std::optional<Decimal> sum = add(*a.exact(), *b.exact()))
            return Amount::of(*sum);
    return Amount::of(a.value() + b.value());
}

std::optional<Amount> operator*(const Amount& a, const Amount& b) {
    if (a.exact() && b.exact())
        if (std::optional<Decimal> product = multiply(*a.exact(), *b.exact()))
            return Amount::of(*product);
    return Amount::of(a.value() * b.value());
}

std::optional<Amount> operator/(const Amount& a, const Amount& b) {
    if (b.exact() ? b.exact()->isZero() : b.value() == Number(0))
        return std::nullopt;
    // Only a divisor that is a power of ten keeps the quotient exact: 5.3 / 100 shifts by -2 to
    // 0.053, while 1 / 3 goes on to the rounded division.
    if (a.exact() && b.exact())
        if (std::optional<int> power = b.exact()->powerOfTen())
            return Amount::of(a.exact()->scaledByPowerOfTen(-*power));
    return Amount::of(a.value() / b.value());
}

Amount operator-(const Amount& a) {
    if (a.exact())
        return Amount::of(a.exact()->negated());
    // The dereference holds because an amount without a Decimal was made from a finite Number, and
    // its negation is finite too.
    return *Amount::of(-a.value());
}

std::string boxText(const Amount& amount) {
    return amount.exact() ? amount.exact()->text() : boxText(amount.value());
}

std::string boxText(Number value) {
    if (value == Number(0))
        return "0";
    const bool negative = value < Number(0);
    const Number magnitude = fabs(value);
    // Where the leading digit stands, found roughly and then settled by the scaled value.
    int leading = 0;
    for (Number probe = magnitude; probe >= Number(10) && leading < 5000;
         probe = probe / Number(10))
        ++leading;
    for (Number probe = magnitude; probe < Number(1) && leading > -5000; probe = probe * Number(10))
        --leading;
    const DisplayFormat wholeNumbers{.decimals = 0};
    // The probes round at each step, so `leading` may be one off; each retry moves it by one. For
    // 1/3 it is -1: scaling by 10^18 gives the digits 333333333333333333, and shifting them by -18
    // gives 0.333333333333333333.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const Number scaled = scaledByPowerOfTen(magnitude, 17 - leading);
        if (scaled < powerOfTen(17)) {
            --leading;
            continue;
        }
        const std::string digits = formatValue(scaled, wholeNumbers);
        if (digits.size() != 18 || digits.find_first_not_of("0123456789") != std::string::npos) {
            ++leading; // it came to 10^18 or beyond
            continue;
        }
        std::optional<Decimal> exact = Decimal::fromDigits(digits);
        if (!exact)
            break;
        Decimal result = exact->scaledByPowerOfTen(leading - 17);
        return (negative ? result.negated() : result).text();
    }
    return formatValue(value, DisplayFormat{});
}

} // namespace hdb::query
