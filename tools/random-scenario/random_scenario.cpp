// hengdubao-random-scenario SEED [CASES]: a replay scenario of random typing, the same for the
// same seed on every machine. Builds that must print the same digits (the hardware and the
// software number, x86-64 and ARM64) are held against each other on scenarios no golden file
// has seen: each prints its output, and the outputs must be identical.
#include "pages/pages.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// std::mt19937_64 gives the same sequence everywhere; the distributions of <random> do not, so
// every choice is taken from its raw output.
class Choices {
  public:
    explicit Choices(std::uint64_t seed) : random_(seed) {}
    std::uint64_t below(std::uint64_t n) { return random_() % n; }
    bool chance(unsigned percent) { return below(100) < percent; }
    template <typename T> const T& pick(const std::vector<T>& items) {
        return items[std::size_t(below(items.size()))];
    }

  private:
    std::mt19937_64 random_;
};

std::string digits(Choices& choices, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += char('0' + choices.below(10));
    return text;
}

// What a user types: an integer or a decimal of up to twenty digits, now and then with
// leading zeros, a minus sign or a trailing full stop.
std::string typedNumber(Choices& choices) {
    std::string text = choices.chance(15) ? "-" : "";
    text += digits(choices, 1 + int(choices.below(choices.chance(20) ? 20 : 7)));
    if (choices.chance(60))
        text += "." + digits(choices, int(choices.below(choices.chance(20) ? 20 : 6)));
    return text;
}

// What a paste may bring: exponents across the whole range, and texts that are no number.
std::string pastedText(Choices& choices) {
    static const std::vector<std::string> odd{"", "-", ".", "1e", "abc", "1,5", " 7", "--1"};
    if (choices.chance(15))
        return choices.pick(odd);
    // Two statements: the order in which the operands of one expression are drawn is the
    // compiler's choice.
    const int magnitude = int(choices.below(choices.chance(30) ? 9900 : 60));
    const int exponent = magnitude - (choices.chance(30) ? 4950 : 30);
    return typedNumber(choices) + "E" + std::to_string(exponent);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: hengdubao-random-scenario SEED [CASES]\n");
        return 2;
    }
    const std::uint64_t seed = std::strtoull(argv[1], nullptr, 10);
    const int cases = argc > 2 ? std::atoi(argv[2]) : 200;
    Choices choices(seed);
    const auto& pages = hdb::pages::allPages();
    std::printf("# Random typing from seed %llu.\n", static_cast<unsigned long long>(seed));
    for (int c = 0; c < cases; ++c) {
        const std::size_t tab = std::size_t(choices.below(pages.size()));
        const auto& groups = pages[tab]->groups;
        const auto& group = groups[std::size_t(choices.below(groups.size()))];
        const std::string field(choices.pick(group.fields).name);
        std::printf("reset\ntab %zu\n", tab + 1);
        if (choices.chance(20)) {
            std::printf("focus %s\npaste %s %s\nkey %s End\n", field.c_str(), field.c_str(),
                        pastedText(choices).c_str(), field.c_str());
        } else {
            std::printf("type %s %s\n", field.c_str(), typedNumber(choices).c_str());
        }
        // Now and then a second field of the group takes over from the first one's results.
        if (choices.chance(30)) {
            const std::string next(choices.pick(group.fields).name);
            std::printf("focus %s\ntype %s %s\n", next.c_str(), next.c_str(),
                        typedNumber(choices).c_str());
        }
        std::printf("dump\n");
    }
    return 0;
}
