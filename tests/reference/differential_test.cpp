// The core's parser, display format and rules against the exact reference, on seeded hard
// inputs: same validity, bit-identical values, identical texts. Reproduce a run by its seed.
#include "tests/reference/hard_texts.h"
#include "tests/reference/reference_core.h"

#include "fields/conversion_error.h"
#include "fields/display_format.h"
#include "fields/number_parser.h"
#include "fields/powers_of_ten.h"
#include "fields/rule.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace hdb {
namespace {

using reference::Extended;
using reference::Operation;
using reference::RuleStep;

// Overridable from the environment to reproduce a reported run or to soak for longer.
constexpr std::uint64_t kDefaultSeed = 0x1e9c0ffee5eedULL;
constexpr long kDefaultTexts = 120'000;
// The first few differences are shown in full; after that the run stops.
constexpr int kReportedDifferences = 5;

std::uint64_t seed() {
    const char* text = std::getenv("HENGDUBAO_REFERENCE_SEED");
    return text ? std::strtoull(text, nullptr, 0) : kDefaultSeed;
}

long textCount() {
    const char* text = std::getenv("HENGDUBAO_REFERENCE_TEXTS");
    return text ? std::strtol(text, nullptr, 0) : kDefaultTexts;
}

// Rules as the pages write them, and chains that cancel, overflow or come to zero.
const std::vector<std::vector<RuleStep>> kRules = {
    {{Operation::multiply, "60"}},
    {{Operation::divide, "31536000"}},
    {{Operation::multiply, "3.281"}},
    {{Operation::divide, "3.281"}},
    {{Operation::multiply, "0.2777777777778"}},
    {{Operation::divide, "0.5144444444444"}},
    {{Operation::divide, "0.000000385641"}},
    {{Operation::multiply, "0.0000002916"}},
    {{Operation::divide, "4046.8564224"}},
    {{Operation::multiply, "1.25"}},
    {{Operation::multiply, "10"}, {Operation::divide, "3"}},
    {{Operation::multiply, "1000"}, {Operation::divide, "12.5663706"}},
    {{Operation::subtract, "32"}, {Operation::divide, "9"}, {Operation::multiply, "5"}},
    {{Operation::divide, "5"}, {Operation::multiply, "9"}, {Operation::add, "32"}},
    {{Operation::add, "0.1"}, {Operation::subtract, "0.1"}},
    {{Operation::multiply, "1e4000"},
     {Operation::subtract, "0.1"},
     {Operation::divide, "7"},
     {Operation::multiply, "0.000001"}},
};

Step coreStep(const RuleStep& step) {
    switch (step.operation) {
    case Operation::multiply:
        return mul(step.literal);
    case Operation::divide:
        return div(step.literal);
    case Operation::add:
        return add(step.literal);
    case Operation::subtract:
        return sub(step.literal);
    }
    throw std::logic_error("unknown operation");
}

Rule coreRule(const std::vector<RuleStep>& steps) {
    switch (steps.size()) {
    case 1:
        return {coreStep(steps[0])};
    case 2:
        return {coreStep(steps[0]), coreStep(steps[1])};
    case 3:
        return {coreStep(steps[0]), coreStep(steps[1]), coreStep(steps[2])};
    default:
        return {coreStep(steps[0]), coreStep(steps[1]), coreStep(steps[2]), coreStep(steps[3])};
    }
}

// kRules in the core's form, index for index.
const std::vector<Rule>& coreRules() {
    static const std::vector<Rule> rules = [] {
        std::vector<Rule> made;
        for (const std::vector<RuleStep>& steps : kRules)
            made.push_back(coreRule(steps));
        return made;
    }();
    return rules;
}

std::optional<Number> applyCoreRule(const Rule& rule, Number value) {
    try {
        return rule.apply(value);
    } catch (const OverflowError&) {
        return std::nullopt;
    }
}

// The text in quotes with anything unprintable escaped, and shortened if very long.
std::string shown(std::string_view text) {
    std::ostringstream out;
    out << '"';
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == 60 && text.size() > 80) {
            out << "...(" << text.size() << " bytes)...";
            i = text.size() - 20;
        }
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7f)
            out << char(c);
        else
            out << "\\x" << std::hex << int(c) << std::dec;
    }
    out << '"';
    return out.str();
}

std::string describe(const std::optional<Extended>& value) {
    return value ? value->describe() : "invalid";
}

std::optional<Extended> exact(const std::optional<Number>& value) {
    return value ? std::optional(Extended::fromNumber(*value)) : std::nullopt;
}

// Compares the two implementations on each input and reports the first differences, each
// with the input it came from (descriptions are only built for a difference).
class Comparison {
  public:
    bool stopped() const { return reported_ >= kReportedDifferences; }

    // The text parsed by both, then everything made from its value.
    void text(std::string_view text, std::string_view separator, const Rule& rule,
              std::span<const RuleStep> steps) {
        const std::optional<Extended> expected = reference::parse(text, separator);
        if (!same(parsed(text, separator), expected, "parse", text, separator) || !expected)
            return;
        const Number value = parseNumber(text, separator).value;
        formats(value, *expected, separator, text);
        // A recompute reads the hub's formatted text back.
        const std::string hubText = formatValue(value, DisplayFormat{.separator = separator});
        same(parsed(hubText, separator), reference::parse(hubText, separator),
             "parse the formatted text", hubText, separator);
        const std::optional<Number> converted = applyCoreRule(rule, value);
        const std::optional<Extended> expectedConverted = reference::applyRule(*expected, steps);
        if (same(converted, expectedConverted, "a rule on the value of", text, separator) &&
            converted)
            formats(*converted, *expectedConverted, separator, text);
    }

    // Both display formats of one value; `text` is where it came from, if anywhere.
    void formats(Number value, const Extended& expected, std::string_view separator,
                 std::string_view text) {
        const DisplayFormat nine{.separator = separator};
        const DisplayFormat two{.decimals = 2, .padDecimals = true, .separator = separator};
        same(formatValue(value, nine), reference::format(expected, {9, false, separator}),
             "nine decimals", expected, text);
        same(formatValue(value, two), reference::format(expected, {2, true, separator}),
             "two padded decimals", expected, text);
    }

  private:
    static std::optional<Number> parsed(std::string_view text, std::string_view separator) {
        const ParseResult result = parseNumber(text, separator);
        return result ? std::optional(result.value) : std::nullopt;
    }

    bool same(const std::optional<Number>& core, const std::optional<Extended>& expected,
              const char* what, std::string_view text, std::string_view separator) {
        if (exact(core) == expected)
            return true;
        report(std::string(what) + " " + shown(text) + " (separator " + shown(separator) +
               ")\n  core:      " + describe(exact(core)) + "\n  reference: " + describe(expected));
        return false;
    }

    bool same(const std::string& core, const std::string& expected, const char* what,
              const Extended& value, std::string_view text) {
        if (core == expected)
            return true;
        report(std::string(what) + " of " + value.describe() + ", from " + shown(text) +
               "\n  core:      " + shown(core) + "\n  reference: " + shown(expected));
        return false;
    }

    void report(const std::string& difference) {
        if (stopped())
            return;
        ++reported_;
        ADD_FAILURE() << difference;
    }

    int reported_ = 0;
};

TEST(Differential, ParserFormatAndRulesMatchTheReference) {
    const std::uint64_t runSeed = seed();
    const long texts = textCount();
    std::cout << "differential run: HENGDUBAO_REFERENCE_SEED=0x" << std::hex << runSeed << std::dec
              << ", " << texts << " texts" << std::endl;
    RecordProperty("seed", std::to_string(runSeed));

    const std::vector<Rule>& rules = coreRules();
    reference::HardTexts generator(runSeed);
    std::mt19937_64 random(~runSeed); // a stream apart from the generator's
    Comparison comparison;
    for (long i = 0; i < texts && !comparison.stopped(); ++i) {
        // Mostly ".", sometimes "," and the two-byte Arabic decimal separator.
        const std::string_view separator = i % 8 == 3 ? "," : i % 8 == 7 ? "\u066B" : ".";
        const std::size_t r = random() % kRules.size();
        comparison.text(generator.next(separator), separator, rules[r], kRules[r]);
    }
}

// Every power of ten the parser or the display format can use, hit exactly and from just
// below and above, so that no single power of the core's table goes unchecked.
TEST(Differential, EveryPowerOfTenMatchesTheReference) {
    const std::vector<Rule>& rules = coreRules();
    Comparison comparison;
    for (long n = -4960; n <= 4940 && !comparison.stopped(); ++n) {
        const std::size_t r = std::size_t(n + 4960) % kRules.size();
        const std::string exponent = std::to_string(n);
        for (const std::string& text :
             {"1e" + exponent, "9999999999999999999e" + std::to_string(n - 19),
              "1.000000000000000000051e" + exponent})
            comparison.text(text, ".", rules[r], kRules[r]);
    }
}

// The table itself: each entry is the value nearest to its exact power, bit for bit.
TEST(Differential, PowersOfTenTableHoldsTheNearestValues) {
    int wrong = 0;
    for (int n = kMinPowerOfTen; n <= kMaxPowerOfTen && wrong < 5; ++n) {
        const reference::Extended nearest =
            reference::Extended::nearest(false, reference::exactPowerOfTen(n));
        const reference::Extended entry = reference::Extended::fromNumber(powerOfTen(n));
        if (!(entry == nearest)) {
            ++wrong;
            ADD_FAILURE() << "10^" << n << ": the table holds " << entry << ", the nearest is "
                          << nearest;
        }
    }
}

TEST(Differential, DisplayFormatMatchesTheReferenceAtItsEdges) {
    Comparison comparison;
    for (const Number value : reference::formatEdgeValues(seed())) {
        if (comparison.stopped())
            break;
        comparison.formats(value, Extended::fromNumber(value), ".", "");
    }
}

} // namespace
} // namespace hdb
