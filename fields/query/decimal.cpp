// Exact decimal arithmetic on digit strings: short numbers only, so schoolbook is enough.
#include "fields/query/decimal.h"

#include <algorithm>
#include <vector>

namespace hdb::query {
namespace {

// The magnitude of two significands aligned to one exponent, summed or subtracted.
std::string addMagnitudes(const std::string& a, const std::string& b) {
    // Works from the last digit of each string, so strings of unequal length line up on the right.
    // The loop also runs on while a carry is left: 95 + 7 gives 2, then 0, then a final 1,
    // reversed to "102".
    std::string sum;
    int carry = 0;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
        int digit = carry;
        if (i < a.size())
            digit += a[a.size() - 1 - i] - '0';
        if (i < b.size())
            digit += b[b.size() - 1 - i] - '0';
        sum.push_back(char('0' + digit % 10));
        carry = digit / 10;
    }
    std::reverse(sum.begin(), sum.end());
    return sum;
}

int compareMagnitudes(const std::string& a, const std::string& b) {
    // The longer string is the larger number only because neither has leading zeros; add() pads on
    // the right alone, which keeps that true. At equal length, character order is numeric order.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

// a - b for a >= b.
std::string subtractMagnitudes(const std::string& a, const std::string& b) {
    // With a >= b no borrow is left at the end, so add() swaps the operands when the second is
    // larger. Leading zeros can remain, as 100 - 1 gives "099"; the caller's normalise() drops
    // them.
    std::string difference;
    int borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        int digit = a[a.size() - 1 - i] - '0' - borrow;
        if (i < b.size())
            digit -= b[b.size() - 1 - i] - '0';
        borrow = digit < 0;
        difference.push_back(char('0' + (digit + 10) % 10));
    }
    std::reverse(difference.begin(), difference.end());
    return difference;
}

} // namespace

std::optional<Decimal> Decimal::fromDigits(std::string_view text) {
    Decimal value;
    bool afterPoint = false;
    for (char c : text) {
        if (c == '.') {
            afterPoint = true;
            continue;
        }
        // Leading zeros are never stored, but those after the point still count in the exponent:
        // "0.05" becomes digits "5" with exponent -2.
        if (value.digits_.empty() && c == '0') {
            if (afterPoint)
                --value.exponent_;
            continue;
        }
        value.digits_.push_back(c);
        if (afterPoint)
            --value.exponent_;
        if (value.digits_.size() > kMaxDigits * 2)
            return std::nullopt; // trailing zeros may still shrink it, but not from this far
    }
    value.normalise();
    // The limit applies after trimming, so 1 followed by 40 zeros passes as a single digit with
    // exponent 40.
    if (value.digits_.size() > kMaxDigits)
        return std::nullopt;
    return value;
}

std::optional<Decimal> Decimal::fromText(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative)
        text.remove_prefix(1);
    long exponent = 0;
    if (const std::size_t e = text.find('E'); e != std::string_view::npos) {
        std::string_view digits = text.substr(e + 1);
        const bool below = digits.starts_with('-');
        if (below || digits.starts_with('+'))
            digits.remove_prefix(1);
        // Six digits at most keep the sum below within a long.
        if (digits.empty() || digits.size() > 6)
            return std::nullopt;
        for (char c : digits) {
            if (c < '0' || c > '9')
                return std::nullopt;
            exponent = exponent * 10 + (c - '0');
        }
        exponent = below ? -exponent : exponent;
        text = text.substr(0, e);
    }
    // The sign and exponent are gone by now, so another '-' or a stray letter is refused here,
    // before fromDigits(), which does not check its characters.
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string_view::npos)
        return std::nullopt;
    std::optional<Decimal> value = fromDigits(text);
    if (!value)
        return std::nullopt;
    // The exponent adds to the one the point gave: "2.5E-3" is 25 with exponent -1, then -4, which
    // is 0.0025.
    Decimal scaled = value->scaledByPowerOfTen(exponent);
    return negative ? scaled.negated() : scaled;
}

Decimal Decimal::fromInteger(std::uint32_t integer) {
    Decimal value;
    value.digits_ = std::to_string(integer);
    value.normalise();
    return value;
}

void Decimal::normalise() {
    // Brings a value to its one canonical form, which isZero(), powerOfTen() and the shortcut in
    // multiply() rely on when they look at digits_ alone. Digits "05300" with exponent -2 become
    // "53" with exponent 0: two trailing zeros go and the exponent rises by two.
    const std::size_t first = digits_.find_first_not_of('0');
    // No digits or only zeros: the reset also clears the sign and exponent, so zero has a single
    // form.
    if (first == std::string::npos) {
        *this = Decimal();
        return;
    }
    digits_.erase(0, first);
    const std::size_t last = digits_.find_last_not_of('0');
    exponent_ += std::int64_t(digits_.size() - 1 - last);
    digits_.erase(last + 1);
}

Decimal Decimal::negated() const {
    Decimal value = *this;
    // Zero never takes a sign, so "-0" reads back as plain zero.
    value.negative_ = !isZero() && !negative_;
    return value;
}

Decimal Decimal::scaledByPowerOfTen(std::int64_t exponent) const {
    Decimal value = *this;
    // Zero keeps exponent 0 whatever the shift.
    if (!isZero())
        value.exponent_ += exponent;
    return value;
}

std::optional<int> Decimal::powerOfTen() const {
    // Normalised digits are "1" exactly for powers of ten: 1000 is "1" with exponent 3. The bounds
    // let the exponent fit an int.
    if (digits_ != "1" || negative_ || exponent_ < -100000 || exponent_ > 100000)
        return std::nullopt;
    return int(exponent_);
}

std::optional<Decimal> add(const Decimal& a, const Decimal& b) {
    if (a.isZero())
        return b;
    if (b.isZero())
        return a;
    // Both values are written out at the smaller exponent so that their digits line up: 5 + 0.3
    // becomes "50" and "3" at exponent -1, and the sum "53" is 5.3.
    const std::int64_t exponent = std::min(a.exponent_, b.exponent_);
    const std::int64_t longest = std::max<std::int64_t>(
        std::int64_t(a.digits_.size()) + a.exponent_, std::int64_t(b.digits_.size()) + b.exponent_);
    // Checked before padding, since exponents far apart would otherwise build huge strings of
    // zeros. The one digit beyond the limit is allowed because trimming may still bring the result
    // within it.
    if (longest - exponent > std::int64_t(Decimal::kMaxDigits) + 1)
        return std::nullopt;
    const std::string x = a.digits_ + std::string(std::size_t(a.exponent_ - exponent), '0');
    const std::string y = b.digits_ + std::string(std::size_t(b.exponent_ - exponent), '0');
    Decimal sum;
    sum.exponent_ = exponent;
    if (a.negative_ == b.negative_) {
        sum.digits_ = addMagnitudes(x, y);
        sum.negative_ = a.negative_;
    } else if (compareMagnitudes(x, y) >= 0) {
        sum.digits_ = subtractMagnitudes(x, y);
        sum.negative_ = a.negative_;
    } else {
        sum.digits_ = subtractMagnitudes(y, x);
        sum.negative_ = b.negative_;
    }
    sum.normalise();
    if (sum.digits_.size() > Decimal::kMaxDigits)
        return std::nullopt;
    return sum;
}

std::optional<Decimal> multiply(const Decimal& a, const Decimal& b) {
    if (a.isZero() || b.isZero())
        return Decimal();
    // A series' counts are mostly powers of ten: a shift, not a product.
    if (b.digits_ == "1")
        return b.negative_ ? a.scaledByPowerOfTen(b.exponent_).negated()
                           : a.scaledByPowerOfTen(b.exponent_);
    // Swapped, the call ends in the shift above, so it recurses only once.
    if (a.digits_ == "1")
        return multiply(b, a);
    // Factors of m and n digits give a product of at least m + n - 1 digits before trailing zeros
    // are dropped.
    if (a.digits_.size() + b.digits_.size() > Decimal::kMaxDigits + 1)
        return std::nullopt;
    // One column per possible digit, with column 0 left free for the last carry: 12 * 12 fills 0,
    // 1, 4, 4, and normalise() drops the leading zero to leave 144.
    std::vector<int> product(a.digits_.size() + b.digits_.size(), 0);
    for (std::size_t i = 0; i < a.digits_.size(); ++i)
        for (std::size_t j = 0; j < b.digits_.size(); ++j)
            product[i + j + 1] += (a.digits_[i] - '0') * (b.digits_[j] - '0');
    // Carries move from right to left only after all the products are summed, so a column may hold
    // far more than 9 until then.
    for (std::size_t k = product.size() - 1; k > 0; --k) {
        product[k - 1] += product[k] / 10;
        product[k] %= 10;
    }
    Decimal result;
    for (int digit : product)
        result.digits_.push_back(char('0' + digit));
    result.exponent_ = a.exponent_ + b.exponent_;
    result.negative_ = a.negative_ != b.negative_;
    result.normalise();
    if (result.digits_.size() > Decimal::kMaxDigits)
        return std::nullopt;
    return result;
}

std::string Decimal::text() const {
    if (isZero())
        return "0";
    std::string text = negative_ ? "-" : "";
    const std::int64_t size = std::int64_t(digits_.size());
    const std::int64_t pointAt = size + exponent_; // digits before the point
    if (pointAt > 40 || pointAt < -20) {
        // Far out: the parser reads an exponent, and a box takes it as typed.
        text += digits_.substr(0, 1);
        if (size > 1)
            text += "." + digits_.substr(1);
        // One digit stands before the point, hence the exponent pointAt - 1: 25 with exponent 39
        // has pointAt 41 and reads "2.5E40".
        return text + "E" + std::to_string(pointAt - 1);
    }
    // 5 with exponent -2 has pointAt -1, so one zero follows the point: "0.05".
    if (pointAt <= 0)
        return text + "0." + std::string(std::size_t(-pointAt), '0') + digits_;
    // A whole number gets back the zeros normalise() took off: 15 with exponent 3 has pointAt 5
    // and reads "15000".
    if (pointAt >= size)
        return text + digits_ + std::string(std::size_t(pointAt - size), '0');
    return text + digits_.substr(0, std::size_t(pointAt)) + "." +
           digits_.substr(std::size_t(pointAt));
}

} // namespace hdb::query
