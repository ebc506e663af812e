// The find box's answers as JSON: the query language's answers, each with the line the list
// shows and where choosing it goes, for the page to draw and act on without knowing a unit.
#pragma once

#include "fields/query/query.h"

#include <string>
#include <string_view>

namespace hdb::web {

// Every answer to `query`, the likeliest first:
//   [{"kind":"conversion","text":"5尺3寸 = 1.766666667 米（长度）","page":1,
//     "sourceField":"edRul","amountText":"5.3","focusField":"edM","position":0,
//     "value":"1.766666667"},...]
// "kind" is "conversion", "unit" or "error"; an error has page -1, empty fields and the
// position of its fault (in characters of the query, from 1). "value" is a conversion's digits
// alone, which copying takes, "" for the others; "classic" is there only where the boxes would
// show other digits ("1 英磅 = 453.59237 克（经典：453.514739229）" has "453.514739229").
// A blank query answers [].
std::string queryJson(std::string_view query, const query::QueryOptions& options = {});

} // namespace hdb::web
