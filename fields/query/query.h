// The query language: "5尺3寸 to 米", "一斤二两", "5'11\"", "1/3亩", "100°F to °C", or a unit's
// name alone ("英寸", "yingcun"). One parser over the page tables and the vocabulary table; its
// answers are the boxes' answers, computed by the same recompute from the same typed text.
#pragma once

#include "fields/query/fault.h"

#include <string>
#include <string_view>
#include <vector>

namespace hdb::query {

enum class AnswerKind {
    conversion, // "5尺3寸 = 1.766666667 米（长度）", "1 英磅 = 453.59237 克（经典：453.514739229）"
    unit,       // "英寸（长度）— “长度”页"
    error,      // "第3个字：不认识“xyz”"
};

struct Answer {
    AnswerKind kind = AnswerKind::error;
    std::string text; // the line the find list shows, whole

    // Where choosing the answer goes: the tab (from 0, in tab order), the box that receives
    // `amountText` as typed text (empty for a unit hit), and the box that takes the focus.
    // All empty or -1 for an error.
    int page = -1;
    std::string sourceField; // objectName, "edRul"
    std::string amountText;  // "5.3"
    std::string focusField;  // objectName, "edM"

    // A conversion: the amount as the query writes it ("5尺3寸"), the shown value and its
    // unit, "1.766666667" and "米".
    std::string amount;
    std::string value;
    std::string unit;
    std::string quantity; // "长度"
    // The value with eighteen significant digits ("453.59237", "0.333333333333333333"; only
    // where QueryOptions::fullValues asks for it), and, where an answer at true sizes differs
    // from what the boxes show, the boxes' text ("453.514739229"); empty where they agree or the
    // answer is the boxes' own.
    std::string fullValue;
    std::string classicValue;

    // An error: where the fault lies, counted in characters of the query from 1, and what it
    // is (`text` says it in Chinese: "第" position "个字：" and the fault's message).
    int position = 0;
    FaultDetail fault;
};

// An error's line in either language: `text` itself in Chinese, "character 3: unknown word
// “xyz”" in English. Empty for an answer that is not an error.
std::string errorText(const Answer& answer, Language language);

// How a query is read and answered, where a front end lets its user choose.
struct QueryOptions {
    // Answers as the boxes show them: each unit written from the hub's text, with the pages'
    // own constants. By default an answer converts at the units' true sizes instead: the
    // amount goes from the source unit's size to the target's in the number type, with no
    // text in between, and is written as formatAnswer writes it.
    bool classic = false;
    // Answers at true sizes with this many significant digits (1 to 18) rather than as
    // formatAnswer writes them; 0 for formatAnswer.
    static constexpr int kMostDigits = 18;
    int digits = 0;
    // The boxes write true sizes too, so no answer differs from them: no classic digits are
    // worked out or shown beside an answer.
    bool boxesExact = false;
    // Each answer's value with eighteen significant digits too (Answer::fullValue), for those
    // who show it.
    bool fullValues = false;
    // The user's locale writes a decimal comma: "1,5" is 1.5, and "1,500" is 1.5 after 1500.
    bool decimalComma = false;
};

// Every answer to `query`, the likeliest first; an empty list for a blank query. Never throws
// for any input; takes time linear in the query's length.
std::vector<Answer> answer(std::string_view query, const QueryOptions& options = {});

} // namespace hdb::query
