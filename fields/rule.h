// To-hub and from-hub rules: short chains of steps with decimal constants, applied left to
// right, each step rounded in the number type. An empty rule is a plain copy.
#pragma once

#include "fields/number.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace hdb {

enum class StepKind { multiply, divide, add, subtract };

struct Step {
    StepKind kind;
    Number constant;
    std::string_view literal; // the constant as written, "3.281"
};

// Steps from decimal literals (string literals: the step keeps a view of the text), turned once
// into the nearest value of the number type:
// mul("3.281") is not the double 3.281 widened.
Step mul(std::string_view literal);
Step div(std::string_view literal);
Step add(std::string_view literal);
Step sub(std::string_view literal);

class Rule {
  public:
    static constexpr std::size_t kMaxSteps = 4;

    Rule() = default;
    Rule(std::initializer_list<Step> steps);

    // Applies the steps in order; raises OverflowError when a step leaves the number type's range.
    Number apply(Number value) const;

    // The rule that undoes this one: the steps in reverse order, each turned round (a
    // multiplication becomes a division, an addition a subtraction). Applied to a value it
    // rounds once per step, as this rule does.
    Rule inverse() const;
    // This rule's steps, then `next`'s; throws std::length_error beyond four steps.
    Rule followedBy(const Rule& next) const;

    std::size_t size() const { return count_; }
    const Step& operator[](std::size_t i) const { return steps_[i]; }

  private:
    std::array<Step, kMaxSteps> steps_{};
    std::size_t count_ = 0;
};

} // namespace hdb
