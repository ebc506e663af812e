// Rules. Constants go through the program's own number parser with "." as separator, so they
// do not depend on the C locale, and a literal of up to nineteen digits is rounded once.
#include "fields/rule.h"

#include "fields/conversion_error.h"
#include "fields/number_parser.h"
#include "fields/x87_control.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace hdb {
namespace {

// Throws std::invalid_argument on a literal that does not parse, so a mistyped constant fails
// while its step is being built, not in a later conversion.
Number constantFrom(std::string_view literal) {
    const X87Control x87; // a constant is read once and used for every conversion after
    const ParseResult parsed = parseNumber(literal, ".");
    if (!parsed)
        throw std::invalid_argument("not a decimal constant: " + std::string(literal));
    return parsed.value;
}

} // namespace

Step mul(std::string_view literal) {
    return {StepKind::multiply, constantFrom(literal), literal};
}
// Kept as a division by the constant as written; a multiplication by its reciprocal would round
// once more.
Step div(std::string_view literal) {
    return {StepKind::divide, constantFrom(literal), literal};
}
Step add(std::string_view literal) {
    return {StepKind::add, constantFrom(literal), literal};
}
Step sub(std::string_view literal) {
    return {StepKind::subtract, constantFrom(literal), literal};
}

Rule::Rule(std::initializer_list<Step> steps) {
    // Tested before the copy, because the loop below writes into the fixed array without a check
    // of its own.
    if (steps.size() > kMaxSteps)
        throw std::length_error("a rule has at most four steps");
    for (const Step& step : steps)
        steps_[count_++] = step;
}

Rule Rule::inverse() const {
    Rule turned;
    // The test comes before the decrement, so the unsigned index is in range in the body and an
    // empty rule gives an empty one. {mul 1.8, add 32} turns into {subtract 32, divide by 1.8}:
    // 100 goes to 212, and 212 back through 180 to 100.
    for (std::size_t i = count_; i-- > 0;) {
        // A copy: only its kind changes. The constant and its literal stay, so turning a rule
        // rounds nothing.
        Step step = steps_[i];
        switch (step.kind) {
        case StepKind::multiply:
            step.kind = StepKind::divide;
            break;
        case StepKind::divide:
            step.kind = StepKind::multiply;
            break;
        case StepKind::add:
            step.kind = StepKind::subtract;
            break;
        case StepKind::subtract:
            step.kind = StepKind::add;
            break;
        }
        turned.steps_[turned.count_++] = step;
    }
    return turned;
}

Rule Rule::followedBy(const Rule& next) const {
    if (count_ + next.count_ > kMaxSteps)
        throw std::length_error("a rule has at most four steps");
    // Joined on a copy, so both rules stay as they were, even when `next` is this same rule.
    Rule joined = *this;
    for (std::size_t i = 0; i < next.count_; ++i)
        joined.steps_[joined.count_++] = next.steps_[i];
    return joined;
}

Number Rule::apply(Number value) const {
    using std::isfinite;
    for (std::size_t i = 0; i < count_; ++i) {
        const Step& step = steps_[i];
        switch (step.kind) {
        case StepKind::multiply:
            value = value * step.constant;
            break;
        case StepKind::divide:
            value = value / step.constant;
            break;
        case StepKind::add:
            value = value + step.constant;
            break;
        case StepKind::subtract:
            value = value - step.constant;
            break;
        }
        // Tested after each step, so no step runs on an overflowed value. An empty rule never gets
        // here and returns its input untested.
        if (!isfinite(value))
            throw OverflowError();
    }
    return value;
}

} // namespace hdb
