// Writes the table of powers of ten as 80-bit patterns: for 10^-10 .. 10^4932 the 64-bit
// significand and biased exponent of the nearest value of the extended format, ties to even,
// worked out in exact integer arithmetic. A build step, run on the machine that builds, so
// that every number type reads the very same bits and no compiler's literal rounding counts.
// Portable C++17 with no library beyond the standard one.
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int kMinPower = -10;
constexpr int kMaxPower = 4932;
constexpr int kBias = 16383;

// A natural number as 32-bit limbs, least significant first.
using Natural = std::vector<std::uint32_t>;

void multiplyByTen(Natural& n) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : n) {
        const std::uint64_t product = std::uint64_t(limb) * 10 + carry;
        limb = std::uint32_t(product);
        carry = product >> 32;
    }
    if (carry != 0)
        n.push_back(std::uint32_t(carry));
}

int bitLength(const Natural& n) {
    int bits = int(n.size() - 1) * 32;
    for (std::uint32_t top = n.back(); top != 0; top >>= 1)
        ++bits;
    return bits;
}

bool bit(const Natural& n, int index) {
    return index >= 0 && (n[std::size_t(index / 32)] >> (index % 32) & 1) != 0;
}

bool anyBitBelow(const Natural& n, int index) {
    for (int i = 0; i < index; ++i)
        if (bit(n, i))
            return true;
    return false;
}

struct Pattern {
    std::uint64_t significand;
    int biasedExponent;
};

// Rounds q * 2^exponent to 64 bits, where q (in [2^63, 2^64) after any carry) has below it
// `half` (the next bit) and `sticky` (any bit after that): up when above half, and at exactly
// half only when that makes the significand even.
Pattern rounded(std::uint64_t q, int exponent, bool half, bool sticky) {
    if (half && (sticky || (q & 1) != 0)) {
        if (++q == 0) { // carried out of 64 bits: the value is the next power of two
            q = std::uint64_t(1) << 63;
            ++exponent;
        }
    }
    return {q, kBias + exponent};
}

// 10^n for n >= 0, as an integer of `bits` bits: its top 64 bits, rounded by the rest.
Pattern positivePower(const Natural& power) {
    const int bits = bitLength(power);
    std::uint64_t top = 0;
    for (int i = 0; i < 64; ++i)
        top = top << 1 | std::uint64_t(bit(power, bits - 1 - i));
    const int cut = bits - 64; // bits below the significand
    return rounded(top, bits - 1, bit(power, cut - 1), anyBitBelow(power, cut - 1));
}

// 10^-k = 2^-m * (2^m / 10^k) with m chosen so that the quotient has 64 bits: long division
// bit by bit, the remainder deciding the rounding. 10^k, k <= 10, fits in 64 bits.
Pattern negativePower(int k) {
    std::uint64_t divisor = 1;
    for (int i = 0; i < k; ++i)
        divisor *= 10;
    int divisorBits = 0;
    for (std::uint64_t d = divisor; d != 0; d >>= 1)
        ++divisorBits;
    const int m = 63 + divisorBits; // 2^m / 10^k lies in [2^63, 2^64): 10^k is no power of 2
    std::uint64_t quotient = 0, remainder = 0;
    for (int i = m; i >= 0; --i) {
        remainder = remainder << 1 | std::uint64_t(i == m); // the bits of 2^m
        quotient <<= 1;
        if (remainder >= divisor) {
            remainder -= divisor;
            quotient |= 1;
        }
    }
    const bool half = 2 * remainder >= divisor;
    const bool sticky = 2 * remainder != divisor && remainder != 0;
    return rounded(quotient, 63 - m, half, half && sticky);
}

void print(const Pattern& p, int n) {
    std::printf("HDB_POWER_OF_TEN(0x%016llXull, %d), // 10^%d\n",
                static_cast<unsigned long long>(p.significand), p.biasedExponent, n);
}

} // namespace

int main() {
    for (int n = kMinPower; n < 0; ++n)
        print(negativePower(-n), n);
    Natural power{1};
    for (int n = 0; n <= kMaxPower; ++n) {
        print(positivePower(power), n);
        multiplyByTen(power);
    }
    return 0;
}
