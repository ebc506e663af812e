// A minimal JSON writer for the web binding's and the console's answers: objects, arrays,
// strings, numbers and booleans, written in order into one string. Commas are placed by the
// writer, so callers only say what comes next. Strings are strict UTF-8 whatever bytes they are
// given, so any query gives valid JSON.
#pragma once

#include <string>
#include <string_view>

namespace hdb {

// `text` as a JSON string with its quotes, appended to `out`: quotes, backslashes and control
// characters escaped, a byte that is not part of strict UTF-8 (an overlong form, a surrogate)
// as U+FFFD, everything else as it is.
void appendJsonString(std::string& out, std::string_view text);

class JsonWriter {
  public:
    JsonWriter& beginObject() { return open('{'); }
    JsonWriter& endObject() { return close('}'); }
    JsonWriter& beginArray() { return open('['); }
    JsonWriter& endArray() { return close(']'); }

    // The name of the next member of the current object.
    JsonWriter& key(std::string_view name) {
        separate();
        quoted(name);
        out_ += ':';
        afterKey_ = true;
        return *this;
    }
    JsonWriter& value(std::string_view text) {
        separate();
        quoted(text);
        return *this;
    }
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }
    JsonWriter& value(long long number) {
        separate();
        out_ += std::to_string(number);
        return *this;
    }
    JsonWriter& value(int number) { return value(static_cast<long long>(number)); }
    JsonWriter& value(bool flag) {
        separate();
        out_ += flag ? "true" : "false";
        return *this;
    }
    JsonWriter& null() {
        separate();
        out_ += "null";
        return *this;
    }
    template <typename T> JsonWriter& member(std::string_view name, const T& v) {
        return key(name).value(v);
    }

    const std::string& text() const { return out_; }

  private:
    JsonWriter& open(char bracket) {
        separate();
        out_ += bracket;
        first_ = true;
        return *this;
    }
    JsonWriter& close(char bracket) {
        out_ += bracket;
        first_ = false;
        return *this;
    }
    // A comma before every element but the first of its container; none after a key.
    void separate() {
        if (afterKey_)
            afterKey_ = false;
        else if (!first_)
            out_ += ',';
        first_ = false;
    }
    void quoted(std::string_view text) { appendJsonString(out_, text); }

    std::string out_;
    bool first_ = true;
    bool afterKey_ = false;
};

} // namespace hdb
