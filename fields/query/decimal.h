// An exact decimal for the parts of a query that need no rounding: literals, Chinese numerals,
// 万 and 亿, and the sums and whole-number multiples that combine a mixed amount (5尺3寸 is
// 5.3 尺, 5'11" is 71 in). Anything longer than kMaxDigits digits is left to the number type.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hdb::query {

class Decimal {
  public:
    // Enough for every exact combination a person types; beyond it a value is rounded anyway.
    static constexpr std::size_t kMaxDigits = 36;

    Decimal() = default; // zero
    // From ASCII digits with at most one '.', e.g. "5", "0.25", ".5"; nullopt when it holds
    // more than kMaxDigits significant digits.
    static std::optional<Decimal> fromDigits(std::string_view digits);
    static Decimal fromInteger(std::uint32_t value);
    // From what the display format writes: an optional '-', digits, and an optional
    // exponent ("-17.777777778", "6E19"); nullopt for anything else.
    static std::optional<Decimal> fromText(std::string_view text);

    bool isZero() const { return digits_.empty(); }
    bool negative() const { return negative_; }
    // Digits before the point (negative for 0.00x): how far from 1 the value lies.
    std::int64_t integerDigits() const {
        return isZero() ? 0 : std::int64_t(digits_.size()) + exponent_;
    }
    // The value as a box takes it: "5.3", "-40", "15000", "0.05"; "1E400" style from far out.
    std::string text() const;

    Decimal negated() const;
    Decimal scaledByPowerOfTen(std::int64_t exponent) const;
    // nullopt when the exact result would need more than kMaxDigits digits.
    friend std::optional<Decimal> add(const Decimal& a, const Decimal& b);
    friend std::optional<Decimal> multiply(const Decimal& a, const Decimal& b);
    // The exponent of ten when the value is exactly a power of ten (1, 10, 1000), else nullopt.
    std::optional<int> powerOfTen() const;

  private:
    void normalise();
    bool negative_ = false;
    std::string digits_;        // the integer significand, no leading or trailing zeros
    std::int64_t exponent_ = 0; // value = digits_ * 10^exponent_
};

} // namespace hdb::query
