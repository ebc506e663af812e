// The x87 unit's precision and rounding for the length of a conversion. Other code loaded
// into the process (on Windows: input methods, printer drivers, graphics libraries) may leave
// the x87 control word at 53-bit precision or another rounding; a recompute run under it would
// print other last digits. Where the software number computes, nothing reads that word, and
// the guard is nothing.
#pragma once

#include "fields/number.h"

#include <cstdint>

namespace hdb {

#if HENGDUBAO_HARDWARE_NUMBER && (defined(__GNUC__) || defined(__clang__))

// Sets 64-bit precision and rounding to nearest while it lives, then gives back the control
// word it found. Reading the word costs a few cycles; it is written only when it differs.
class X87Control {
  public:
    X87Control() {
        __asm__ volatile("fnstcw %0" : "=m"(found_));
        const std::uint16_t wanted =
            std::uint16_t((found_ & ~kPrecisionAndRounding) | kExtendedPrecision | kRoundToNearest);
        if (wanted != found_)
            __asm__ volatile("fldcw %0" : : "m"(wanted));
    }
    ~X87Control() {
        std::uint16_t now = 0;
        __asm__ volatile("fnstcw %0" : "=m"(now));
        if (now != found_)
            __asm__ volatile("fldcw %0" : : "m"(found_));
    }
    X87Control(const X87Control&) = delete;
    X87Control& operator=(const X87Control&) = delete;

    // Bits 8-9 choose the precision (3: 64-bit significand), bits 10-11 the rounding (0: to
    // nearest, ties to even).
    static constexpr std::uint16_t kPrecisionAndRounding = 0x0F00;
    static constexpr std::uint16_t kExtendedPrecision = 0x0300;
    static constexpr std::uint16_t kRoundToNearest = 0x0000;

  private:
    std::uint16_t found_ = 0;
};

#else

class X87Control {
  public:
    // User-provided, so that a guard that does nothing raises no unused-variable warning.
    X87Control() {}
    X87Control(const X87Control&) = delete;
    X87Control& operator=(const X87Control&) = delete;
};

#endif

} // namespace hdb
