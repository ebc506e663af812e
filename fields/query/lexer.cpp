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

bool isBlank(char32_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0x3000 || c == 0xA0 ||
           c == '?' || c == 0xFF1F; // a question mark asks nothing more than the query does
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

// Connectors between an amount and its target; "in" is one only after a unit (else inches).
constexpr std::array kConnectors{"换算成"sv, "换算为"sv, "转换成"sv, "转换为"sv, "等于多少"sv,
                                 "是多少"sv, "等于"sv,   "换成"sv,   "->"sv,     "→"sv,
                                 "="sv,      "＝"sv,     "to"sv,     "in"sv};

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
    explicit Lexer(std::string_view query) : query_(query) {
        result_.tokens.reserve(16);
        result_.numbers.reserve(4);
    }

    Lexed run() {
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
        return std::move(result_);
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
            if (word == "in" && !previousIs({TokenKind::unit, TokenKind::close, TokenKind::half}))
                continue;
            push(TokenKind::connector, at_, word.size());
            at_ += word.size();
            return true;
        }
        return false;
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

    bool readNumber() {
        const std::size_t start = at_;
        std::optional<Decimal> arabic;
        Number inexact = 0;
        bool exact = true;
        if (!readArabic(arabic, inexact, exact))
            return readChinese(start, std::nullopt);
        if (!exact) {
            pushNumber(start, {std::nullopt, inexact});
            return true;
        }
        if (multiplierAt(at_) > 0)
            return readChinese(start, arabic);
        pushNumber(start, {arabic, 0});
        return true;
    }

    // Digits with an optional point and exponent: "5", "0.25", "．5", "1.5e3", "１２".
    bool readArabic(std::optional<Decimal>& exactValue, Number& inexactValue, bool& exact) {
        std::string digits;
        std::size_t at = at_;
        bool point = false;
        bool anyDigit = false;
        for (;;) {
            const CodePoint c = pointAt(at);
            if (at >= query_.size())
                break;
            if (const int digit = asciiDigit(c.value); digit >= 0) {
                digits += char('0' + digit);
                anyDigit = true;
            } else if (isDecimalPoint(c.value) && !point) {
                digits += '.';
                point = true;
            } else {
                break;
            }
            at += c.length;
        }
        if (!anyDigit)
            return false;
        long exponent = 0;
        if (at + 1 < query_.size() && (query_[at] == 'e' || query_[at] == 'E')) {
            std::size_t e = at + 1;
            const bool negative = query_[e] == '-';
            if (query_[e] == '-' || query_[e] == '+')
                ++e;
            if (e < query_.size() && query_[e] >= '0' && query_[e] <= '9') {
                for (; e < query_.size() && query_[e] >= '0' && query_[e] <= '9'; ++e)
                    if (exponent < 100000)
                        exponent = exponent * 10 + (query_[e] - '0');
                if (negative)
                    exponent = -exponent;
                at = e;
            }
        }
        at_ = at;
        exactValue = Decimal::fromDigits(digits);
        if (exactValue) {
            exactValue = exactValue->scaledByPowerOfTen(exponent);
            return true;
        }
        // Too long to keep exact: read as a box reads it.
        exact = false;
        const ParseResult parsed = parseNumber(digits + "e" + std::to_string(exponent), ".");
        if (!parsed) {
            fail(at_, {Fault::outOfRange});
            inexactValue = 0;
            return true;
        }
        inexactValue = parsed.value;
        return true;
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

    void pushUnit(std::size_t length, const std::vector<int>& units) {
        const int first = int(result_.readings.size());
        result_.readings.insert(result_.readings.end(), units.begin(), units.end());
        push(TokenKind::unit, at_, length, first);
        result_.tokens.back().readings = std::uint16_t(units.size());
        at_ += length;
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
        NameMatch match = Catalogue::instance().longestNameAt(query_.substr(at_));
        if (match.length == 0)
            return false;
        pushUnit(match.length, match.units);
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
    std::size_t at_ = 0;
    Lexed result_;
};

} // namespace

Lexed lex(std::string_view query) {
    return Lexer(query).run();
}

} // namespace hdb::query
