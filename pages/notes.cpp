// Notes and their exponents, found from the tables' positions alone: the same on every
// platform, whatever face draws the note.
#include "pages/notes.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace hdb::pages {
namespace {

constexpr int kHalfWidth = 6;
constexpr int kFullWidth = 12;
// An exponent sits a few pixels above its note's top: within this much it is on its line.
constexpr int kSameLine = 8;
// How far past a note's end an exponent may stand and still belong to it.
constexpr int kJustAfter = kFullWidth;
// How many characters either side of the one under an exponent may hold its blanks: the
// nominal widths drift a little from the drawn ones over a long note.
constexpr int kBlankSearch = 2;

// The note's characters as UTF-8 pieces, each with its nominal width.
struct Character {
    std::string_view bytes;
    int width = 0;
};

std::vector<Character> characters(std::string_view text) {
    std::vector<Character> result;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // Below U+2000 (up to two bytes in UTF-8, or three led by E0 or E1) a character is
        // half-width; CJK characters and full-width signs take a whole 12 pixels.
        const bool halfWidth = length <= 2 || (length == 3 && lead <= 0xE1);
        result.push_back({text.substr(at, length), halfWidth ? kHalfWidth : kFullWidth});
        at += length;
    }
    return result;
}

struct Slot {
    std::size_t first = 0; // the run of blanks [first, end) the exponent replaces
    std::size_t end = 0;   // first == end: appended at the note's end
};

// Where `exponent` stands in `note`, if it stands in it.
std::optional<Slot> slotIn(const Label& note, const Label& exponent) {
    if (note.font != LabelFont::window || std::abs(note.at.top - exponent.at.top) > kSameLine ||
        exponent.at.left < note.at.left)
        return std::nullopt;
    const std::vector<Character> text = characters(note.caption);
    const int offset = exponent.at.left - note.at.left;
    std::size_t under = 0;
    int x = 0;
    while (under < text.size() && x + text[under].width <= offset)
        x += text[under++].width;
    if (under == text.size())
        return offset - x <= kJustAfter ? std::optional<Slot>(Slot{under, under}) : std::nullopt;
    for (int step : {0, 1, -1, 2, -2}) {
        if (std::abs(step) > kBlankSearch)
            break;
        const long long at = static_cast<long long>(under) + step;
        if (at < 0 || at >= static_cast<long long>(text.size()) || text[at].bytes != " ")
            continue;
        Slot slot{std::size_t(at), std::size_t(at)};
        while (slot.first > 0 && text[slot.first - 1].bytes == " ")
            --slot.first;
        while (slot.end < text.size() && text[slot.end].bytes == " ")
            ++slot.end;
        return slot;
    }
    return std::nullopt;
}

// The note's pieces with each exponent in its slot, the slot's blanks left out.
std::vector<NotePart> partsWithExponents(const Label& note,
                                         const std::vector<std::pair<Slot, const Label*>>& slots) {
    const std::vector<Character> text = characters(note.caption);
    std::vector<NotePart> parts;
    std::size_t next = 0;
    auto textUpTo = [&](std::size_t end) {
        std::string piece;
        for (; next < end; ++next)
            piece += text[next].bytes;
        if (!piece.empty())
            parts.push_back({std::move(piece), nullptr});
    };
    for (const auto& [slot, exponent] : slots) {
        textUpTo(std::max(next, slot.first));
        parts.push_back({{}, exponent});
        next = std::max(next, slot.end);
    }
    textUpTo(text.size());
    return parts;
}

std::string textOf(const std::vector<NotePart>& parts) {
    std::string text;
    for (const NotePart& part : parts) {
        if (!part.exponent)
            text += part.text;
        else
            text += part.exponent->spokenAs.empty() ? superscript(part.exponent->caption)
                                                    : std::string(part.exponent->spokenAs);
    }
    return text;
}

} // namespace

std::string superscript(std::string_view text) {
    static constexpr const char* kDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string result;
    for (char c : text) {
        if (c >= '0' && c <= '9')
            result += kDigits[c - '0'];
        else if (c == '-')
            result += "⁻";
        else if (c == '+')
            result += "⁺";
        else
            result += c;
    }
    return result;
}

std::vector<NoteWithExponents> notesWithExponents(const Page& page) {
    std::vector<NoteWithExponents> notes;
    for (const Label& note : page.labels) {
        std::vector<std::pair<Slot, const Label*>> slots;
        for (const Label& exponent : page.labels) {
            if (exponent.font != LabelFont::exponent)
                continue;
            if (const std::optional<Slot> slot = slotIn(note, exponent))
                slots.emplace_back(*slot, &exponent);
        }
        if (slots.empty())
            continue;
        std::sort(slots.begin(), slots.end(),
                  [](const auto& a, const auto& b) { return a.first.first < b.first.first; });
        NoteWithExponents found{&note, {}, {}, partsWithExponents(note, slots)};
        found.text = textOf(found.parts);
        for (const auto& [slot, exponent] : slots)
            found.exponents.push_back(exponent);
        notes.push_back(std::move(found));
    }
    return notes;
}

} // namespace hdb::pages
