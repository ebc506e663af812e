// A second implementation of the number parser, the display format and the rule steps, built
// on the exact model in extended.h and sharing no code with fields/, which is held to it.
//
// It follows the algorithms word by word rather than quickly: the decimal exponent D is found
// by exact comparison with 10^(D-1) and 10^D, every power of ten is the exact one rounded once,
// and the kept digits are cut from N with integer arithmetic. With "." as separator:
//   parse("1e3") -> 1000, parse(".") -> 0, parse("..") -> invalid, parse("2e4932") -> invalid,
//   format(1/12, nine decimals) -> "0.083333333", format(6e19) -> "6E19",
//   format(-0.001, two decimals padded) -> "0.00".
#pragma once

#include "tests/reference/extended.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace hdb::reference {

// The nearest value of the type to 10^n, n >= 0; infinity from 10^4933 on.
const Extended& nearestPowerOfTen(long n);

// D with 10^(D-1) <= |x| < 10^D, for a finite non-zero x.
long decimalExponent(const Extended& x);

// The value of the text, or nothing when the text is not a number or its value is not finite.
std::optional<Extended> parse(std::string_view text, std::string_view separator);

struct FormatOptions {
    int decimals = 9;
    bool padDecimals = false;
    std::string_view separator = ".";
};

// The text of a finite value.
std::string format(const Extended& x, const FormatOptions& options);

enum class Operation { multiply, divide, add, subtract };

struct RuleStep {
    Operation operation;
    std::string_view literal; // the constant, a decimal with "." as separator
};

// The steps applied left to right, each rounded, with each constant the value of the type
// nearest to its literal; nothing when a step leaves the finite range.
std::optional<Extended> applyRule(Extended value, std::span<const RuleStep> steps);

} // namespace hdb::reference
