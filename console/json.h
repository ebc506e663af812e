// Just enough JSON to write the answers: strings escaped so that any input, broken UTF-8
// included, gives valid JSON, and objects put together member by member.
#pragma once

#include <string>
#include <string_view>

namespace hdb::console {

// `text` as a JSON string with its quotes: control characters as \uXXXX, a broken UTF-8
// sequence as U+FFFD (one per byte that cannot be read), everything else as it is.
std::string jsonString(std::string_view text);

// Members in the order added: `JsonObject().add("a", jsonString("x")).text()` is {"a":"x"}.
class JsonObject {
  public:
    JsonObject& add(std::string_view name, std::string_view jsonValue);
    JsonObject& addString(std::string_view name, std::string_view value) {
        return add(name, jsonString(value));
    }
    std::string text() const { return body_ + "}"; }

  private:
    std::string body_ = "{";
};

} // namespace hdb::console
