#include "fields/query/query.h"

namespace hdb::query {

std::vector<Answer> answer(std::string_view query) {
    if (query.find_first_not_of(" \t") == std::string_view::npos)
        return {};
    Answer stub;
    stub.text = "第1个字：查询尚未实现";
    stub.position = 1;
    return {stub};
}

} // namespace hdb::query
