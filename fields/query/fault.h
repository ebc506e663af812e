// What can be wrong with a query, and the words its message quotes: said in Chinese (the find
// box, the page, the replay driver) or in English (the console under an English locale).
#pragma once

#include <string>
#include <string_view>

namespace hdb::query {

enum class Language { chinese, english };

enum class Fault {
    unknownWord,       // 不认识“xyz”: no number, unit, operator or connector starts here
    outOfRange,        // 数值超出范围: a number or a step's result beyond the number type
    numberTooLong,     // 数字太长: a Chinese numeral with more digits than a number holds
    queryTooLong,      // 查询太长: more text than offsets count
    extraWord,         // 多余的“xyz”: text after the target
    extraUnit,         // 多余的单位“米”: a second unit after a product that has one
    cannotConvert,     // 长度不能换算成质量: the target is of another quantity
    cannotAdd,         // 长度不能和质量相加: a term is of another quantity
    temperaturesAdded, // 温度不能相加
    temperaturesMixed, // 温度不能混合
    mixOutOfOrder,     // 混合单位要从大到小写: 3寸5尺
    numberAfterUnit, // “米”后的数字缺少单位: a bare number after the series' smallest unit
    quantitiesMultiplied, // 两个量不能相乘或相除: 5 米 * 3 米
    divisionByZero,       // 不能除以零
    tooManyParentheses,   // 括号太多: nested deeper than the reader goes
    missingClose,         // 缺少“)”
    numberMissingBefore,  // “米”前缺少数字
    missingNumber,        // 缺少数字
    missingUnit,          // 缺少单位: numbers without any unit
};

// A quantity's name in both languages: "长度" and "length".
struct QuantityName {
    std::string_view chinese;
    std::string_view english;
};

struct FaultDetail {
    Fault fault = Fault::missingNumber;
    std::string word;      // the quoted word, as the query writes it (shortened where long);
                           // a message shows its control characters escaped
    QuantityName quantity; // cannotConvert, cannotAdd: the amount's quantity
    QuantityName other;    // and the quantity of the word that does not fit
};

// The message without its place: "不认识“xyz”" or "unknown word “xyz”".
std::string faultMessage(const FaultDetail& detail, Language language);

} // namespace hdb::query
