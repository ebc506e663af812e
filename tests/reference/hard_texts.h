// Inputs for the differential test, drawn from a seeded generator and biased toward the places
// where a parser or a display format goes wrong: long digit runs, powers of ten, halfway digits.
#pragma once

#include "fields/number.h"

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace hdb::reference {

// Texts a user could type or paste. About one in five is malformed on purpose; the rest mix
// long digit runs (19 to 40 digits), neighbours of powers of ten, halfway cases at the ninth
// and the second decimal, values that round up to 10^18, and exponents near 500 and near the
// limits of the type, with blanks and signs around them.
class HardTexts {
  public:
    explicit HardTexts(std::uint64_t seed) : random_(seed) {}

    // One text, with `separator` as its decimal separator (mostly).
    std::string next(std::string_view separator);

  private:
    std::string number();
    std::string longDigitRun();
    std::string nextToPowerOfTen();
    std::string halfwayAtDecimal(int decimals);
    std::string reachingEighteenDigits();
    std::string nearTheLimits();
    std::string malformed();
    std::string decorate(std::string text);
    std::string mutate(std::string text);
    // 0.digits * 10^exponent, laid out at random: plain, or with a separator and an exponent.
    std::string layOut(const std::string& digits, long exponent);
    std::string exponentText(long exponent);
    std::string randomDigits(long count, bool leadingNonZero);

    long uniform(long low, long high) {
        return std::uniform_int_distribution<long>(low, high)(random_);
    }
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }

    std::mt19937_64 random_;
    std::string separator_ = ".";
};

// Finite values at the display format's edges, made directly rather than parsed: one and two
// ulps around the nearest value of every power of ten from 10^-12 to 10^45 and near the top of
// the range, halfway points at the ninth and the second decimal and at the fifteenth digit of
// the general form, values just under 10^n whose eighteen digits round up to 10^18, the
// extremes of the type, and random bit patterns.
std::vector<Number> formatEdgeValues(std::uint64_t seed);

} // namespace hdb::reference
