// The two errors a recompute can raise. Their messages are shown to the user as they stand
// (the reporter appends the full stop), so they are part of the interface.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace hdb {

// A field text that the number parser rejects; the text is quoted exactly as it stood.
class ConversionError : public std::runtime_error {
  public:
    explicit ConversionError(std::string_view text) : std::runtime_error(messageFor(text)) {}

  private:
    static std::string messageFor(std::string_view text) {
        static constexpr std::string_view kSuffix = "' is not a valid floating point value";
        std::string message;
        message.reserve(text.size() + kSuffix.size() + 1);
        message += '\'';
        message += text;
        message += kSuffix;
        return message;
    }
};

// A rule step whose result lies beyond the range of the number type.
class OverflowError : public std::runtime_error {
  public:
    OverflowError() : std::runtime_error("Floating point overflow") {}
};

} // namespace hdb
