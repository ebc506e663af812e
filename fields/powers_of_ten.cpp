// The table comes from the build's generator as 80-bit patterns, each the value nearest to
// its power; neither a compiler's rounding of literals nor repeated multiplication decides a
// bit. Built from the patterns at compile time, it is ready before any other initialiser, and
// both number types read the same patterns.
#include "fields/powers_of_ten.h"

#include "fields/number_bits.h"

namespace hdb::detail {

#define HDB_POWER_OF_TEN(significandBits, biased)                                              \
    numberFromBits({.biasedExponent = biased, .significand = significandBits})
constinit const Number kPowersOfTen[kMaxPowerOfTen - kMinPowerOfTen + 1] = {
#include "powers_of_ten_table.inc"
};
#undef HDB_POWER_OF_TEN

#if HENGDUBAO_HARDWARE_NUMBER
static_assert(numberFromBits({.biasedExponent = 16386, .significand = 0xA000000000000000ULL}) ==
                  Number(10),
              "the patterns read as intended");
#endif

} // namespace hdb::detail
