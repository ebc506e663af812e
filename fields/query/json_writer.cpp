// JSON strings from whatever bytes a query holds: a JSON parser rejects broken UTF-8, so such
// bytes are replaced rather than passed on.
#include "fields/query/json_writer.h"

#include "fields/query/text_reading.h"

namespace hdb {
namespace {

// A sequence the query's reader accepts but strict UTF-8 forbids: an overlong form, a
// surrogate, or beyond U+10FFFF.
bool isStrictUtf8(const query::CodePoint& point) {
    const char32_t c = point.value;
    if (point.length == 2)
        return c >= 0x80;
    if (point.length == 3)
        return c >= 0x800 && (c < 0xD800 || c > 0xDFFF);
    return point.length == 4 && c >= 0x10000 && c <= 0x10FFFF;
}

} // namespace

void appendJsonString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    out.reserve(out.size() + text.size() + 2);
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char byte = static_cast<unsigned char>(text[at]);
        if (byte >= 0x80) {
            const query::CodePoint point = query::codePointAt(text, at);
            if (isStrictUtf8(point)) {
                out.append(text.substr(at, point.length));
                at += point.length;
            } else {
                out += "\uFFFD"; // the replacement character, for one unreadable byte
                ++at;
            }
            continue;
        }
        ++at;
        if (byte == '"' || byte == '\\') {
            out += '\\';
            out += char(byte);
        } else if (byte < 0x20 || byte == 0x7F) {
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += char(byte);
        }
    }
    out += '"';
}

} // namespace hdb
