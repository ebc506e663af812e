// The query's words: numbers (Arabic, full-width, Chinese numerals, 万 and 亿), 半, unit names,
// operators, parentheses and connectors ("to", "换算成", "是多少"), each with its place.
#pragma once

#include "fields/number.h"
#include "fields/query/decimal.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hdb::query {

enum class TokenKind { number, half, unit, plus, minus, times, divide, open, close, connector };

struct Token {
    TokenKind kind;
    std::size_t at = 0;     // byte offset in the query
    std::size_t length = 0; // bytes
    // A number: exact where it fits a Decimal, else only `value`.
    std::optional<Decimal> exact;
    Number value = 0;
    // A unit: its readings, the likeliest first.
    std::vector<int> units;
};

// A fault and where it lies (a byte offset into the query).
struct QueryError {
    std::size_t at = 0;
    std::string message;
};

struct Lexed {
    std::vector<Token> tokens;
    std::optional<QueryError> error;
};

Lexed lex(std::string_view query);

} // namespace hdb::query
