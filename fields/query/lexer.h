// The query's words: numbers (Arabic, full-width, grouped in thousands, Chinese numerals, 万 and
// 亿), 半, unit names, operators, parentheses and connectors ("to", "as", ">", "换算成",
// "是多少"), each with its place.
#pragma once

#include "fields/number.h"
#include "fields/query/decimal.h"
#include "fields/query/fault.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hdb::query {

enum class TokenKind { number, half, unit, plus, minus, times, divide, open, close, connector };

// One word of the query, kept small: a long query has as many as it has characters.
struct Token {
    TokenKind kind;
    std::uint32_t at = 0;       // byte offset in the query
    std::uint32_t length = 0;   // bytes
    int detail = -1;            // a number's entry in Lexed, or a unit's first reading there
    std::uint16_t readings = 0; // a unit's number of readings
};

// A number: exact where it fits a Decimal, else only `value`.
struct NumberWord {
    std::optional<Decimal> exact;
    Number value = 0;
    // A second way to read it, for the query's second reading: "1,500" is 1500, and where the
    // locale writes a decimal comma also 1.5.
    std::optional<Decimal> secondReading;
};

// A fault and where it lies (a byte offset into the query).
struct QueryError {
    std::size_t at = 0;
    FaultDetail detail;
};

struct Lexed {
    std::vector<Token> tokens;
    std::vector<NumberWord> numbers;
    std::vector<int> readings; // each unit word's readings in turn, the likeliest first
    std::optional<QueryError> error;

    const NumberWord& number(const Token& token) const {
        return numbers[std::size_t(token.detail)];
    }
    std::span<const int> units(const Token& token) const {
        return {readings.data() + token.detail, token.readings};
    }
    bool hasSecondReading() const {
        for (const NumberWord& number : numbers)
            if (number.secondReading)
                return true;
        return false;
    }
};

struct LexOptions {
    // The locale writes a decimal comma: "1,5" is 1.5, and "1,500" is 1.5 as well as 1500.
    bool decimalComma = false;
};

// Fills `lexed` with the words of `query`, reusing the storage it holds from an earlier query.
void lex(std::string_view query, Lexed& lexed, LexOptions options = {});

} // namespace hdb::query
