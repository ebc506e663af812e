// Notes with raised exponents: the desktop draws "10⁻¹⁵米" as a note "10   米" with a small
// label "-15" over its blanks. This finds which blanks each exponent stands over, so the note
// can be read as one text.
#pragma once

#include "pages/page_table.h"

#include <string>
#include <vector>

namespace hdb::pages {

// A piece of a note as it reads: its own text, or an exponent that stands there.
struct NotePart {
    std::string text;                // the note's characters, its blanks under exponents left out
    const Label* exponent = nullptr; // set for an exponent; then `text` is empty
};

struct NoteWithExponents {
    const Label* note = nullptr;
    std::vector<const Label*> exponents; // each stands in the note's blanks or just after it
    std::string text; // the note with every exponent in its place as superscript characters
    std::vector<NotePart> parts; // the same, piece by piece: "1靶恩＝10", exponent "-28", "平方米"
};

// The page's notes that exponent labels stand in, in table order. An exponent belongs to the
// note on its line whose run of blanks it stands over, or whose end it stands just after:
// "1飞米（费密）=10   米" with "-15" over the blanks reads "1飞米（费密）=10⁻¹⁵米", and the
// note "10" with "10" just after it "10¹⁰". Positions are measured as the Song face at 12
// pixels sets a note: 6 pixels for a half-width character, 12 for the rest.
std::vector<NoteWithExponents> notesWithExponents(const Page& page);

// `text` in superscript characters: "-15" -> "⁻¹⁵". Characters without a superscript form
// stay as they are.
std::string superscript(std::string_view text);

} // namespace hdb::pages
