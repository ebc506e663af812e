// Fuzz target for the query language: any bytes as a query. It checks what every answer list
// must satisfy whatever the parser makes of the text: errors point inside it, a chosen answer
// leads to boxes that exist on its page, and a conversion shows what its boxes would show for
// the same typed text; an error's text holds no control character raw. Each input is read
// with a decimal point and again with a decimal comma.
#include "fields/group.h"
#include "fields/number_parser.h"
#include "fields/query/query.h"
#include "fields/query/shown_text.h"
#include "fields/query/text_reading.h"
#include "pages/pages.h"
#include "pages/vocabulary.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace {

using hdb::fuzz::fail;
using hdb::fuzz::quoted;
using hdb::query::Answer;
using hdb::query::AnswerKind;

// Characters of valid UTF-8; for anything else the bytes, which no way of counting exceeds.
std::size_t characterCount(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        if (length == 0 || i + length > text.size())
            return text.size();
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return text.size();
        i += length;
        ++characters;
    }
    return characters;
}

struct Box {
    const hdb::pages::Group* group = nullptr;
    int index = -1; // in the group's tab order
};

Box findBox(int page, std::string_view name) {
    for (const hdb::pages::Group& group : hdb::pages::allPages()[std::size_t(page)]->groups)
        for (std::size_t i = 0; i < group.fields.size(); ++i)
            if (group.fields[i].name == name)
                return {&group, int(i)};
    return {};
}

// True when `word` names the box and nothing else: its caption's name, its symbol or one of
// its aliases, and no unit of the vocabulary that has no box of its own.
bool namesOnlyTheBox(std::string_view word, const hdb::pages::Field& field) {
    for (const hdb::pages::DefinedUnit& unit : hdb::pages::definedUnits())
        for (std::string_view other : unit.words)
            if (other == word)
                return false;
    if (word == hdb::pages::unitName(field) || word == field.symbol)
        return true;
    for (const hdb::pages::Alias& alias : hdb::pages::aliases())
        if (alias.word == word && alias.box == field.name)
            return true;
    return false;
}

class MemoryTexts : public hdb::FieldTexts {
  public:
    explicit MemoryTexts(std::size_t size) : texts_(size) {}
    std::string text(int field) const override { return texts_.at(std::size_t(field)); }
    void setText(int field, std::string_view text) override {
        texts_.at(std::size_t(field)) = text;
    }

  private:
    std::vector<std::string> texts_;
};

// What the focus box shows after the amount is typed into the source box.
std::string shownByTheBoxes(const Box& source, const Box& focus, const std::string& amount) {
    MemoryTexts texts(source.group->fields.size());
    texts.setText(source.index, amount);
    hdb::recomputeGroup(hdb::pages::planFor(*source.group), source.index, texts, ".");
    return texts.text(focus.index);
}

void checkError(std::string_view query, const Answer& answer) {
    const std::string where = "answer(" + quoted(query) + ") error " + quoted(answer.text);
    const std::size_t characters = characterCount(query);
    if (answer.position < 1 || std::size_t(answer.position) > characters + 1)
        fail(where + " at position " + std::to_string(answer.position) + " of " +
             std::to_string(characters) + " characters");
    if (answer.page != -1 || !answer.sourceField.empty() || !answer.amountText.empty() ||
        !answer.focusField.empty())
        fail(where + " leads somewhere: page " + std::to_string(answer.page) + ", " +
             quoted(answer.sourceField) + ", " + quoted(answer.focusField));
    for (const hdb::query::Language language :
         {hdb::query::Language::chinese, hdb::query::Language::english}) {
        const std::string text = hdb::query::errorText(answer, language);
        for (std::size_t at = 0; at < text.size();) {
            const hdb::query::CodePoint point = hdb::query::codePointAt(text, at);
            if (hdb::query::shownEscaped(point.value))
                fail(where + " writes the control character U+" +
                     std::to_string(unsigned(point.value)) + " raw");
            at += point.length;
        }
    }
}

void checkChoice(std::string_view query, const Answer& answer) {
    const std::string where = "answer(" + quoted(query) + ") " + quoted(answer.text);
    const int pages = int(hdb::pages::allPages().size());
    if (answer.page < 0 || answer.page >= pages)
        fail(where + " leads to page " + std::to_string(answer.page));
    const Box focus = findBox(answer.page, answer.focusField);
    if (!focus.group)
        fail(where + " focuses " + quoted(answer.focusField) + ", not a box of its page");
    if (answer.kind == AnswerKind::unit) {
        if (!answer.sourceField.empty() || !answer.amountText.empty())
            fail(where + " is a unit hit that types " + quoted(answer.amountText));
        return;
    }
    const Box source = findBox(answer.page, answer.sourceField);
    if (!source.group)
        fail(where + " types into " + quoted(answer.sourceField) + ", not a box of its page");
    if (source.group != focus.group)
        fail(where + " types into " + quoted(answer.sourceField) + " and focuses " +
             quoted(answer.focusField) + " of another group");
    if (!hdb::parseNumber(answer.amountText, "."))
        fail(where + " types " + quoted(answer.amountText) + ", which a box rejects");
    if (answer.value.empty() || answer.unit.empty() || answer.quantity.empty())
        fail(where + " lacks its value, unit or quantity");
    const hdb::pages::Field& field = focus.group->fields[std::size_t(focus.index)];
    if (source.index == focus.index || !namesOnlyTheBox(answer.unit, field))
        return;
    std::string shown;
    try {
        shown = shownByTheBoxes(source, focus, answer.amountText);
    } catch (const std::exception&) {
        fail(where + " shows " + quoted(answer.value) + " where the boxes report an error");
    }
    // An answer at true sizes says the boxes' digits beside it where they differ.
    const std::string& boxes = answer.classicValue.empty() ? answer.value : answer.classicValue;
    if (shown != boxes)
        fail(where + " gives the boxes' digits as " + quoted(boxes) + " but the boxes show " +
             quoted(shown));
}

void checkAnswers(std::string_view query, const hdb::query::QueryOptions& options) {
    std::vector<Answer> answers;
    try {
        answers = hdb::query::answer(query, options);
    } catch (const std::exception& error) {
        fail("answer(" + quoted(query) + ") threw: " + error.what());
    }
    if (query.find_first_not_of(' ') == std::string_view::npos && !answers.empty())
        fail("answer(" + quoted(query) + ") answers a blank query");
    for (const Answer& answer : answers) {
        if (answer.text.empty())
            fail("answer(" + quoted(query) + ") gives an answer with no text");
        switch (answer.kind) {
        case AnswerKind::error:
            checkError(query, answer);
            break;
        case AnswerKind::conversion:
        case AnswerKind::unit:
            checkChoice(query, answer);
            break;
        default:
            fail("answer(" + quoted(query) + ") gives an answer of kind " +
                 std::to_string(int(answer.kind)));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view query(reinterpret_cast<const char*>(data), size);
    checkAnswers(query, {});
    checkAnswers(query, {.classic = true, .decimalComma = true});
    checkAnswers(query, {.digits = 4});
    return 0;
}
