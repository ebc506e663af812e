// Notes read as one text: each exponent label of every page is found in the blanks it stands
// over, or just after the note it completes, and read as superscript characters there.
#include "pages/notes.h"
#include "pages/pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace hdb::pages {
namespace {

// Every note that holds exponents, by page and the note's caption start.
TEST(Notes, ReadWithTheirExponentsInPlace) {
    struct Case {
        const Page& page;
        std::string_view noteStart;
        std::string_view text;
    };
    const Case cases[] = {
        {lengthPage(), "1光年", "1光年=94,605亿公里   1飞米（费密）=10⁻¹⁵米    1埃＝10⁻¹⁰米"},
        {areaPage(), "1靶恩", "1靶恩＝10⁻²⁸平方米"},
        {areaPage(), "英文单位符号",
         "英文单位符号: 平方米(m²)、平方毫米(mm²)、平方厘米(cm²)、平方分米(dm²)、平方公里(km²)、"
         "公顷(ha)、公亩(a)。"},
        {volumePage(), "英文单位符号",
         "英文单位符号: 立方米(m³)、立方毫米(mm³)、立方厘米(cm³)、立方分米(dm³)、立方公里(km³)。"},
        // raised zeros drawn as degree signs; the kelvin has none
        {temperaturePage(), "英文单位符号",
         "英文单位符号: 开尔文(K )、摄氏度(°C)、华氏度(°F)、列氏度(°R)。"},
        {radioactivityPage(), "10", "10¹⁰"},
        {exposurePage(), "10", "10⁻⁴"},
    };
    for (const Case& c : cases) {
        const std::vector<NoteWithExponents> notes = notesWithExponents(c.page);
        const auto found = std::find_if(notes.begin(), notes.end(), [&](const auto& note) {
            return note.note->caption.substr(0, c.noteStart.size()) == c.noteStart;
        });
        ASSERT_NE(found, notes.end()) << c.page.caption << ": " << c.noteStart;
        EXPECT_EQ(found->text, c.text) << c.page.caption;
    }
}

// The same notes piece by piece, as a page draws them: text, then an exponent where its blanks
// were, then text again; an exponent after the note's end closes it.
TEST(Notes, SplitIntoTextAndExponents) {
    auto pieces = [](const Page& page, std::string_view noteStart) {
        std::vector<std::string> pieces;
        for (const NoteWithExponents& note : notesWithExponents(page))
            if (note.note->caption.substr(0, noteStart.size()) == noteStart)
                for (const NotePart& part : note.parts)
                    pieces.push_back(part.exponent ? "^" + std::string(part.exponent->caption)
                                                   : part.text);
        return pieces;
    };
    EXPECT_EQ(pieces(areaPage(), "1靶恩"),
              (std::vector<std::string>{"1靶恩＝10", "^-28", "平方米"}));
    EXPECT_EQ(pieces(radioactivityPage(), "10"), (std::vector<std::string>{"10", "^10"}));
    EXPECT_EQ(pieces(lengthPage(), "1光年"),
              (std::vector<std::string>{"1光年=94,605亿公里   1飞米（费密）=10", "^-15",
                                        "米    1埃＝10", "^-10", "米"}));
}

// No exponent is left standing alone, and none is claimed by two notes.
TEST(Notes, EveryExponentBelongsToOneNote) {
    for (const Page* page : allPages()) {
        std::map<const Label*, int> claims;
        for (const NoteWithExponents& note : notesWithExponents(*page))
            for (const Label* exponent : note.exponents)
                ++claims[exponent];
        for (const Label& label : page->labels) {
            if (label.font == LabelFont::exponent) {
                EXPECT_EQ(claims[&label], 1) << page->caption << ": " << label.caption;
            }
        }
    }
}

TEST(Notes, SuperscriptCharacters) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"-15", "⁻¹⁵"}, {"2", "²"}, {"+10", "⁺¹⁰"}, {"0123456789", "⁰¹²³⁴⁵⁶⁷⁸⁹"}, {"m", "m"}};
    for (const auto& [text, raised] : cases)
        EXPECT_EQ(superscript(text), raised) << text;
}

} // namespace
} // namespace hdb::pages
