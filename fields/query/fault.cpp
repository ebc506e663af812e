// The query's fault messages in both languages, each built from the same fault and words, so
// the Chinese and the English always say the same thing. A word is quoted as a message shows
// it, so a query's control characters never reach a terminal raw.
#include "fields/query/fault.h"

#include "fields/query/shown_text.h"

namespace hdb::query {
namespace {

// Builds the message by fault, using only the parts of the detail that fault needs; the word and
// quantities may be left empty for the others. The switch has no default, so a compiler that warns
// about unhandled enumerators can point out a new Fault without a message here.
std::string chinese(const FaultDetail& d) {
    const std::string word = shownText(d.word);
    // Copied to strings because the messages are joined with +, which std::string lacks for
    // string_view before C++26.
    const std::string q(d.quantity.chinese);
    const std::string other(d.other.chinese);
    switch (d.fault) {
    case Fault::unknownWord:
        return "不认识“" + word + "”";
    case Fault::outOfRange:
        return "数值超出范围";
    case Fault::numberTooLong:
        return "数字太长";
    case Fault::queryTooLong:
        return "查询太长";
    case Fault::extraWord:
        return "多余的“" + word + "”";
    case Fault::extraUnit:
        return "多余的单位“" + word + "”";
    // The order matters: quantity is what the amount measures, other is what the target measures.
    // Length and mass give "长度不能换算成质量".
    case Fault::cannotConvert:
        return q + "不能换算成" + other;
    case Fault::cannotAdd:
        return q + "不能和" + other + "相加";
    case Fault::temperaturesAdded:
        return "温度不能相加";
    case Fault::temperaturesMixed:
        return "温度不能混合";
    case Fault::mixOutOfOrder:
        return "混合单位要从大到小写";
    // The word here is the unit before the bare number, while numberMissingBefore quotes the word
    // that follows the gap.
    case Fault::numberAfterUnit:
        return "“" + word + "”后的数字缺少单位";
    case Fault::quantitiesMultiplied:
        return "两个量不能相乘或相除";
    case Fault::divisionByZero:
        return "不能除以零";
    case Fault::tooManyParentheses:
        return "括号太多";
    case Fault::missingClose:
        return "缺少“)”";
    case Fault::numberMissingBefore:
        return "“" + word + "”前缺少数字";
    // Also what a default-constructed FaultDetail says, as missingNumber is its initial fault.
    case Fault::missingNumber:
        return "缺少数字";
    case Fault::missingUnit:
        return "缺少单位";
    }
    // Reached only by a value without a case above; the message is then empty.
    return {};
}

// Mirrors chinese() case by case, and must be changed along with it: a fault given a case in only
// one of them would have an empty message in the other language. Quantity names open some messages
// as they are, so length and mass give "length cannot be converted to mass".
std::string english(const FaultDetail& d) {
    const std::string word = shownText(d.word);
    const std::string q(d.quantity.english);
    const std::string other(d.other.english);
    switch (d.fault) {
    case Fault::unknownWord:
        return "unknown word “" + word + "”";
    case Fault::outOfRange:
        return "number out of range";
    case Fault::numberTooLong:
        return "number too long";
    case Fault::queryTooLong:
        return "query too long";
    case Fault::extraWord:
        return "unexpected “" + word + "”";
    case Fault::extraUnit:
        return "unexpected unit “" + word + "”";
    case Fault::cannotConvert:
        return q + " cannot be converted to " + other;
    case Fault::cannotAdd:
        return q + " cannot be added to " + other;
    case Fault::temperaturesAdded:
        return "temperatures cannot be added";
    case Fault::temperaturesMixed:
        return "temperatures cannot be mixed";
    case Fault::mixOutOfOrder:
        return "mixed units must go from the largest to the smallest";
    case Fault::numberAfterUnit:
        return "the number after “" + word + "” lacks a unit";
    case Fault::quantitiesMultiplied:
        return "two quantities cannot be multiplied or divided";
    case Fault::divisionByZero:
        return "division by zero";
    case Fault::tooManyParentheses:
        return "too many parentheses";
    case Fault::missingClose:
        return "missing “)”";
    case Fault::numberMissingBefore:
        return "missing number before “" + word + "”";
    case Fault::missingNumber:
        return "missing number";
    case Fault::missingUnit:
        return "missing unit";
    }
    return {};
}

} // namespace

// The two builders are reached only through here, and any language other than English gets the
// Chinese text.
std::string faultMessage(const FaultDetail& detail, Language language) {
    return language == Language::english ? english(detail) : chinese(detail);
}

} // namespace hdb::query
