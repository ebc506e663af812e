// The table comes from the build's generator as 80-bit patterns, each the value nearest to
// its power; neither a compiler's rounding of literals nor repeated multiplication decides a
// bit. Built from the patterns at compile time, it is ready before any other initialiser.
#include "fields/powers_of_ten.h"

#include <bit>
#include <cstdint>

namespace hdb::detail {
namespace {

// The x87 register format as it lies in memory: the significand with its leading bit, then
// the sign and the biased exponent, then padding up to long double's size.
struct ExtendedBits {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::uint16_t padding[(sizeof(Number) - 10) / 2];
};
static_assert(sizeof(ExtendedBits) == sizeof(Number), "long double is the 80-bit format here");

constexpr Number fromBits(std::uint64_t significand, int biasedExponent) {
    return std::bit_cast<Number>(ExtendedBits{significand, std::uint16_t(biasedExponent), {}});
}

} // namespace

#define HDB_POWER_OF_TEN(significand, biasedExponent) fromBits(significand, biasedExponent)
constinit const Number kPowersOfTen[kMaxPowerOfTen - kMinPowerOfTen + 1] = {
#include "powers_of_ten_table.inc"
};
#undef HDB_POWER_OF_TEN

static_assert(fromBits(0xA000000000000000ULL, 16386) == 10, "the patterns read as intended");

} // namespace hdb::detail
