// A Number's encoding as the x87 register format's three fields, for either number type. The
// table of powers of ten is written as these fields, and exact tests read values through them.
#pragma once

#include "fields/number.h"

#include <bit>
#include <cstdint>

namespace hdb {

struct NumberBits {
    bool negative = false;
    // 1..0x7FFE for normal values, 0 for zero and subnormals, 0x7FFF for infinities and NaNs.
    std::uint16_t biasedExponent = 0;
    // With its leading bit, which is set exactly when biasedExponent is not 0.
    std::uint64_t significand = 0;
};

#if HENGDUBAO_HARDWARE_NUMBER

namespace detail {
// The x87 register format as it lies in memory: the significand with its leading bit, then
// the sign and the biased exponent, then padding up to long double's size.
struct ExtendedImage {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::uint16_t padding[(sizeof(Number) - 10) / 2];
};
static_assert(sizeof(ExtendedImage) == sizeof(Number), "long double is the 80-bit format here");
} // namespace detail

constexpr Number numberFromBits(NumberBits bits) {
    const auto signAndExponent = std::uint16_t(bits.biasedExponent | (bits.negative ? 0x8000 : 0));
    return std::bit_cast<Number>(detail::ExtendedImage{bits.significand, signAndExponent, {}});
}

constexpr NumberBits bitsOf(Number x) {
    const auto image = std::bit_cast<detail::ExtendedImage>(x);
    return {.negative = (image.signAndExponent & 0x8000) != 0,
            .biasedExponent = std::uint16_t(image.signAndExponent & 0x7FFF),
            .significand = image.significand};
}

#else

constexpr Number numberFromBits(NumberBits bits) {
    return Number::fromBits(bits.negative, bits.biasedExponent, bits.significand);
}

constexpr NumberBits bitsOf(Number x) {
    return {.negative = x.signBit(),
            .biasedExponent = x.biasedExponent(),
            .significand = x.significand()};
}

#endif

} // namespace hdb
