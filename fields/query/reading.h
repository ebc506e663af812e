// Reading a lexed query in one quantity: the amount (a sum of terms, each a product of numbers
// with its units, mixes such as 5尺3寸 among them) combined into one amount of one unit, and
// the target after the connector.
#pragma once

#include "fields/query/amount.h"
#include "fields/query/lexer.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace hdb::query {

struct Reading {
    int page = 0;
    int group = 0;
    int unit = 0; // the catalogue unit the combined amount is in
    Amount amount;
    std::optional<int> target; // the catalogue unit asked for, if any
    std::size_t amountEnd = 0; // bytes: where the amount's text ends (before any connector)
};

// Every reading of the query, the likeliest first (one per quantity a word may stand for, and
// all of them again where a number may be read two ways), or the fault of the likeliest one
// when none holds.
std::variant<std::vector<Reading>, QueryError> readQuery(std::string_view query,
                                                         const Lexed& lexed);

} // namespace hdb::query
