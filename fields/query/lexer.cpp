// The lexer reads left to right once, trying at each place a blank, a connector, a number, a
// unit name and an operator, in that order; every step moves forward, so its time is linear.
#include "fields/query/lexer.h"

#include "fields/number_parser.h"
#include "fields/query/catalogue.h"
#include "fields/query/text_reading.h"

#include <array>
#include <map>
#include <utility>

namespace hdb::query {
namespace {

using namespace std::string_view_literals;

// What may stand between groups of three digits, "1 000 000": a blank, or the no-break and
// thin spaces that typesetting puts there.
bool isGroupBlank(char32_t c) {
    return c == ' ' || c == 0xA0 || c == 0x202F || c == 0x2009;
}

bool isBlank(char32_t c) {
    return isGroupBlank(c) || c == '\t' || c == '\n' || c == '\r' || c == 0x3000 || c == '?' ||
           c == 0xFF1F; // a question mark asks nothing more than the query does
}

int asciiDigit(char32_t c) {
    if (c >= '0' && c <= '9')
        return int(c - '0');
    if (c >= 0xFF10 && c <= 0xFF19) // full-width digits
        return int(c - 0xFF10);
    return -1;
}

bool isDecimalPoint(char32_t c) {
    return c == '.' || c == 0xFF0E;
}

int chineseDigit(char32_t c) {
    static constexpr std::array<std::pair<char32_t, int>, 12> kDigits{{{U'零', 0},
                                                                       {U'〇', 0},
                                                                       {U'一', 1},
                                                                       {U'二', 2},
                                                                       {U'两', 2},
                                                                       {U'三', 3},
                                                                       {U'四', 4},
                                                                       {U'五', 5},
                                                                       {U'六', 6},
                                                                       {U'七', 7},
                                                                       {U'八', 8},
                                                                       {U'九', 9}}};
    for (const auto& [character, digit] : kDigits)
        if (character == c)
            return digit;
    return -1;
}

// The power of ten a Chinese multiplier stands for: 十 1, 百 2, 千 3, 万 4, 亿 8.
int chineseMultiplier(char32_t c) {
    switch (c) {
    case U'十':
        return 1;
    case U'百':
        return 2;
    case U'千':
        return 3;
    case U'万':
        return 4;
    case U'亿':
        return 8;
    default:
        return 0;
    }
}

// Connectors between an amount and its target, the longer of two that start alike first
// ("into" before "in"); a word that also names a unit ("in") is one only after a unit.
constexpr std::array kConnectors{"换算成"sv, "换算为"sv, "转换成"sv, "转换为"sv, "等于多少"sv,
                                 "是多少"sv, "等于"sv,   "换成"sv,   "->"sv,     "→"sv,
                                 "="sv,      "＝"sv,     ">"sv,      "＞"sv,     "to"sv,
                                 "into"sv,   "in"sv,     "as"sv};

// Whether a connector starts with this byte: most places in a query start none, and one look
// spares comparing every connector there.
constexpr std::array<bool, 256> kStartsConnector = [] {
    std::array<bool, 256> starts{};
    for (std::string_view word : kConnectors)
        starts[static_cast<unsigned char>(word.front())] = true;
    return starts;
}();

// What separates a number's groups of three digits.
enum class Grouping { none, comma, blank };

struct Operator {
    char32_t character;
    TokenKind kind;
};
constexpr std::array<Operator, 14> kOperators{{{'+', TokenKind::plus},
                                               {0xFF0B, TokenKind::plus},
                                               {'-', TokenKind::minus},
                                               {0x2212, TokenKind::minus},
                                               {0xFF0D, TokenKind::minus},
                                               {U'负', TokenKind::minus},
                                               {'*', TokenKind::times},
                                               {0xD7, TokenKind::times},
                                               {0xFF0A, TokenKind::times},
                                               {'/', TokenKind::divide},
                                               {0xF7, TokenKind::divide},
                                               {0xFF0F, TokenKind::divide},
                                               {'(', TokenKind::open},
                                               {0xFF08, TokenKind::open}}};

class Lexer {
  public:
    Lexer(std::string_view query, Lexed& result, LexOptions options)
        : query_(query), options_(options), result_(result) {
        result_.tokens.clear();
        result_.numbers.clear();
        result_.readings.clear();
        result_.error.reset();
        result_.tokens.reserve(16);
        result_.numbers.reserve(4);
        result_.readings.reserve(8);
    }

    void run() {
        while (at_ < query_.size() && !result_.error) {
            const CodePoint point = codePointAt(query_, at_);
            if (isBlank(point.value)) {
                at_ += point.length;
            } else if (readConnector() || readUnitNamedByDigits() || readNumber() || readUnit() ||
                       readOperator(point)) {
            } else {
                fail(at_, {Fault::unknownWord, quoted(wordAt(at_), 12)});
            }
        }
    }

  private:
    CodePoint pointAt(std::size_t at) const {
        return at < query_.size() ? codePointAt(query_, at) : CodePoint{};
    }

    std::size_t skipBlanks(std::size_t at) const {
        while (at < query_.size() && isBlank(pointAt(at).value))
            at += pointAt(at).length;
        return at;
    }

    // The unknown word at a place: up to the next blank, digit, operator or parenthesis.
    std::string_view wordAt(std::size_t at) const {
        std::size_t end = at;
        while (end < query_.size()) {
            const char32_t c = pointAt(end).value;
            if (end > at && (isBlank(c) || asciiDigit(c) >= 0 || c == '(' || c == ')' || c == '+' ||
                             c == '-' || c == '*' || c == '/'))
                break;
            end += pointAt(end).length;
        }
        return query_.substr(at, end - at);
    }

    bool previousIs(std::initializer_list<TokenKind> kinds) const {
        if (result_.tokens.empty())
            return false;
        for (TokenKind kind : kinds)
            if (result_.tokens.back().kind == kind)
                return true;
        return false;
    }

    bool readConnector() {
        if (!kStartsConnector[static_cast<unsigned char>(query_[at_])])
            return false;
        for (std::string_view word : kConnectors) {
            if (query_[at_] != word.front() || query_.substr(at_, word.size()) != word)
                continue;
            const bool ascii = isAsciiLetter(word.front());
            if (ascii && at_ + word.size() < query_.size() &&
                isAsciiLetter(query_[at_ + word.size()]))
                continue;
            if (ascii && at_ > 0 && isAsciiLetter(query_[at_ - 1]))
                continue;
            // "5 in" is five inches; "5 ft in m" asks for metres.
            if (ascii && namesUnit(word) &&
                !previousIs({TokenKind::unit, TokenKind::close, TokenKind::half}))
                continue;
            push(TokenKind::connector, at_, word.size());
            at_ += word.size();
            return true;
        }
        return false;
    }

    static bool namesUnit(std::string_view word) {
        return Catalogue::instance().longestNameAt(word).length == word.size();
    }

    bool unitStartsAt(std::size_t at) const {
        return at < query_.size() &&
               Catalogue::instance().longestNameAt(query_.substr(at)).length > 0;
    }

    // A Chinese multiplier at `at` that is not the start of a unit's name (千克, 百帕).
    int multiplierAt(std::size_t at) const {
        const int power = chineseMultiplier(pointAt(at).value);
        return power > 0 && !unitStartsAt(at) ? power : 0;
    }

    // Inside a spoken number a multiplier stays one even where a unit's name starts with it:
    // 一万二千米 is 12000 米, while 三千米 is 3 千米 (the same amount either way).
    int continuingMultiplierAt(std::size_t at, const std::optional<Decimal>& current,
                               int lastMultiplier) const {
        const int power = chineseMultiplier(pointAt(at).value);
        if (power == 0 || !unitStartsAt(at))
            return power;
        const bool continues = current && !current->isZero() && lastMultiplier > power &&
                               unitStartsAt(at + pointAt(at).length);
        return continues ? power : 0;
    }

    // 两 is the digit two before a multiplier or a unit (两千, 两斤); elsewhere it is the unit
    // (三两, 二十两).
    bool liangIsDigit(std::size_t at) const {
        const std::size_t next = skipBlanks(at + pointAt(at).length);
        if (next >= query_.size())
            return false;
        const char32_t c = pointAt(next).value;
        return chineseMultiplier(c) > 0 || c == U'半' || unitStartsAt(next);
    }

    // Whether a number may start with this character: most places in a query start none, and
    // saying so at once spares setting up to read one.
    static bool mayStartNumber(char32_t c) {
        return asciiDigit(c) >= 0 || isDecimalPoint(c) || chineseDigit(c) >= 0 ||
               chineseMultiplier(c) > 0;
    }

    bool readNumber() {
        if (!mayStartNumber(pointAt(at_).value))
            return false;
        const std::size_t start = at_;
        std::optional<NumberWord> arabic = readArabic();
        if (!arabic)
            return readChinese(start, std::nullopt);
        if (arabic->exact && multiplierAt(at_) > 0)
            return readChinese(start, arabic->exact); // "1.5万"
        pushNumber(start, std::move(*arabic));
        return true;
    }

    // Digits with an optional fraction and exponent: "5", "0.25", "．5", "1.5e3", "１２"; in
    // thousands, "1,000,000" or "1 000 000"; in a decimal-comma locale "1,5" too, and "1,500"
    // read as 1500 and then as 1.5. Nothing where no digit stands here.
    std::optional<NumberWord> readArabic() {
        std::string digits;
        std::size_t at = readDigitRun(at_, digits);
        Grouping grouping = Grouping::none;
        int groups = 0;
        if (!digits.empty() && digits.size() <= 3 && digits.front() != '0')
            at = readGroups(at, digits, grouping, groups);
        bool fraction = false;
        if (const std::size_t separator = decimalSeparatorAt(at, grouping); separator > 0) {
            digits += '.';
            at = readDigitRun(at + separator, digits);
            fraction = true;
        }
        if (digits.find_first_not_of('.') == std::string::npos)
            return std::nullopt;
        // One comma and three digits: a thousands separator, or a decimal comma where the
        // locale writes one.
        std::string secondDigits;
        if (options_.decimalComma && grouping == Grouping::comma && groups == 1 && !fraction)
            secondDigits =
                digits.substr(0, digits.size() - 3) + "." + digits.substr(digits.size() - 3);
        long exponent = 0;
        at = readExponent(at, exponent);
        at_ = at;
        if (std::optional<Decimal> exact = Decimal::fromDigits(digits)) {
            NumberWord number{.exact = exact->scaledByPowerOfTen(exponent)};
            if (!secondDigits.empty())
                number.secondReading =
                    Decimal::fromDigits(secondDigits)->scaledByPowerOfTen(exponent);
            return number;
        }
        // Too long to keep exact: read as a box reads it.
        const ParseResult parsed = parseNumber(digits + "e" + std::to_string(exponent), ".");
        if (!parsed) {
            fail(at_, {Fault::outOfRange});
            return NumberWord{};
        }
        return NumberWord{.value = parsed.value};
    }

    // Where the digits at `at`, ASCII or full-width, end; they are appended to `digits`.
    std::size_t readDigitRun(std::size_t at, std::string& digits) const {
        while (at < query_.size()) {
            const CodePoint c = pointAt(at);
            const int digit = asciiDigit(c.value);
            if (digit < 0)
                break;
            digits += char('0' + digit);
            at += c.length;
        }
        return at;
    }

    // Whether exactly three digits stand at `at`; it looks at four at most, so a long run of
    // digits after a blank is not read twice.
    bool threeDigitsAt(std::size_t at) const {
        int count = 0;
        for (; count < 4 && at < query_.size() && asciiDigit(pointAt(at).value) >= 0; ++count)
            at += pointAt(at).length;
        return count == 3;
    }

    // The groups of exactly three digits after a first group of one to three, each after the
    // same separator ("1,000,000", "1 000 000"); returns where they end. A blank followed by
    // something else ("1 2", "5 ft") ends the number as before.
    std::size_t readGroups(std::size_t at, std::string& digits, Grouping& grouping,
                           int& groups) const {
        for (;;) {
            const CodePoint c = pointAt(at);
            const Grouping kind = c.value == ','          ? Grouping::comma
                                  : isGroupBlank(c.value) ? Grouping::blank
                                                          : Grouping::none;
            if (kind == Grouping::none || (grouping != Grouping::none && kind != grouping))
                return at;
            const std::size_t group = at + c.length;
            // Digits that start a unit's name (as "10¹⁰ 贝可" does) are the unit's, not a group.
            if (!threeDigitsAt(group) || (kind == Grouping::blank && unitStartsAt(group)))
                return at;
            grouping = kind;
            ++groups;
            at = readDigitRun(group, digits);
        }
    }

    // The bytes of a decimal separator at `at`, or 0: a point always; in a decimal-comma locale
    // a comma before a digit too, unless commas group the number's thousands.
    std::size_t decimalSeparatorAt(std::size_t at, Grouping grouping) const {
        const CodePoint c = pointAt(at);
        if (isDecimalPoint(c.value))
            return c.length;
        const bool decimalComma = options_.decimalComma && c.value == ',' &&
                                  grouping != Grouping::comma &&
                                  asciiDigit(pointAt(at + 1).value) >= 0;
        return decimalComma ? 1 : 0;
    }

    // An exponent at `at`, "e3", "E-3", "e+3"; returns where it ends (at `at` where none).
    std::size_t readExponent(std::size_t at, long& exponent) const {
        if (at + 1 >= query_.size() || (query_[at] != 'e' && query_[at] != 'E'))
            return at;
        std::size_t e = at + 1;
        const bool negative = query_[e] == '-';
        if (query_[e] == '-' || query_[e] == '+')
            ++e;
        if (e >= query_.size() || query_[e] < '0' || query_[e] > '9')
            return at;
        for (; e < query_.size() && query_[e] >= '0' && query_[e] <= '9'; ++e)
            if (exponent < 100000)
                exponent = exponent * 10 + (query_[e] - '0');
        if (negative)
            exponent = -exponent;
        return e;
    }

    // A Chinese numeral, or the rest of one that began with Arabic digits ("1.5万", "3千").
    bool readChinese(std::size_t start, std::optional<Decimal> leading) {
        Decimal total;
        Decimal section;
        std::optional<Decimal> current = leading;
        bool currentIsChinese = false;
        int lastMultiplier = 0;
        bool zeroSinceMultiplier = false;
        bool any = leading.has_value();
        std::size_t at = at_;
        const auto scale = [](const Decimal& value, int power) {
            return value.scaledByPowerOfTen(power);
        };
        bool tooLong = false;
        const auto sum = [&](const Decimal& a, const Decimal& b) {
            std::optional<Decimal> result = add(a, b);
            if (!result)
                tooLong = true;
            return result.value_or(Decimal());
        };
        while (at < query_.size()) {
            const CodePoint c = pointAt(at);
            if (const int digit = chineseDigit(c.value); digit >= 0) {
                if (c.value == U'两' && !liangIsDigit(at))
                    break;
                if (digit == 0) {
                    zeroSinceMultiplier = true;
                    if (!any)
                        current = Decimal();
                } else {
                    if (current && !current->isZero())
                        break; // two digits in a row: the second starts something else
                    current = Decimal::fromInteger(std::uint32_t(digit));
                    currentIsChinese = true;
                }
            } else if (const int power = continuingMultiplierAt(at, current, lastMultiplier);
                       power > 0) {
                const Decimal unitsOf = current.value_or(Decimal::fromInteger(1));
                if (power < 4) {
                    section = sum(section, scale(unitsOf, power));
                } else {
                    Decimal whole = sum(section, current.value_or(Decimal()));
                    if (whole.isZero() && total.isZero())
                        whole = Decimal::fromInteger(1);
                    if (power == 8) {
                        total = scale(sum(total, whole), 8);
                        section = Decimal();
                    } else {
                        section = scale(whole, 4);
                    }
                }
                current.reset();
                currentIsChinese = false;
                lastMultiplier = power;
                zeroSinceMultiplier = false;
            } else {
                break;
            }
            any = true;
            at += c.length;
        }
        if (!any)
            return false;
        at_ = at;
        Decimal value = sum(total, section);
        if (current) {
            // Spoken shortening: 三百五 is 350, 一万二 is 12000.
            const bool shortened = currentIsChinese && lastMultiplier >= 2 && !zeroSinceMultiplier;
            value = sum(value, shortened ? scale(*current, lastMultiplier - 1) : *current);
        }
        if (tooLong) {
            fail(start, {Fault::numberTooLong});
            return true;
        }
        pushNumber(start, {value, 0});
        return true;
    }

    void pushNumber(std::size_t start, NumberWord number) {
        result_.numbers.push_back(std::move(number));
        push(TokenKind::number, start, at_ - start, int(result_.numbers.size() - 1));
    }

    void pushUnit(const NameMatch& match) {
        const int first = int(result_.readings.size());
        match.appendUnitsTo(result_.readings);
        push(TokenKind::unit, at_, match.length, first);
        result_.tokens.back().readings =
            std::uint16_t(result_.readings.size() - std::size_t(first));
        at_ += match.length;
    }

    // A box whose unit's name starts with its scale ("10¹⁰ 贝可") is a unit, not a number.
    bool readUnitNamedByDigits() { return asciiDigit(pointAt(at_).value) >= 0 && readUnitName(); }

    bool readUnit() {
        if (pointAt(at_).value != U'半')
            return readUnitName();
        push(TokenKind::half, at_, pointAt(at_).length);
        at_ += pointAt(at_).length;
        return true;
    }

    // The longest unit name that starts here, if any.
    bool readUnitName() {
        const NameMatch match = Catalogue::instance().longestNameAt(query_.substr(at_));
        if (match.length == 0)
            return false;
        pushUnit(match);
        return true;
    }

    bool readOperator(const CodePoint& point) {
        if (point.value == ')' || point.value == 0xFF09) {
            push(TokenKind::close, at_, point.length);
            at_ += point.length;
            return true;
        }
        for (const Operator& op : kOperators)
            if (op.character == point.value) {
                push(op.kind, at_, point.length);
                at_ += point.length;
                return true;
            }
        return false;
    }

    void push(TokenKind kind, std::size_t at, std::size_t length, int detail = -1) {
        result_.tokens.push_back({.kind = kind,
                                  .at = std::uint32_t(at),
                                  .length = std::uint32_t(length),
                                  .detail = detail});
    }
    void fail(std::size_t at, FaultDetail detail) {
        if (!result_.error)
            result_.error = QueryError{at, std::move(detail)};
    }

    std::string_view query_;
    LexOptions options_;
    std::size_t at_ = 0;
    Lexed& result_;
};

} // namespace

void lex(std::string_view query, Lexed& lexed, LexOptions options) {
    Lexer(query, lexed, options).run();
}

} // namespace hdb::query
