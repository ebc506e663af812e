// The program's own texts. The fault messages themselves come from the query language, so the
// console says what the find box says, word for word.
#include "console/messages.h"

#include "console/text_width.h"
#include "fields/query/shown_text.h"
#include "fields/query/text_reading.h"

#include <algorithm>

#ifndef HENGDUBAO_VERSION
// Used only when the build defines no version of its own. A replacement has to be a string literal
// too, since versionText() adds it straight into a string.
#define HENGDUBAO_VERSION "unknown"
#endif

namespace hdb::console {
namespace {

// The raw string opens right after the parenthesis and ends in a line break, so it is printed as
// it stands. Options and exit statuses are listed here and in the English text, so a change to one
// belongs in both; statuses 0 and 2 are the constants in main.cpp.
constexpr std::string_view kChineseHelp =
    R"(用法：hengdubao-convert [选项] [查询…]

换算一个查询，如“5尺3寸 to 米”“一斤二两”“100°F to °C”“1/3亩”。
命令行上的词用空格连成一个查询；没有查询时从标准输入每行读一个查询。
答案按各单位的法定大小换算；--classic 给出窗口各框显示的数字。

选项：
  -t, --terse          只输出数字，每个查询一行
      --json           每个查询输出一个 JSON 对象
      --digits N       答案保留 N 位有效数字（1 到 18）
      --classic        按窗口各框的经典算法换算（各页的换算常数，经基准框的九位小数）
  -l, --list [量]      列出认识的单位（名称、符号、拼音），可只列一个量，如“长度”
  -h, --help           显示本帮助
  -V, --version        显示版本
      --               其后的词都是查询

退出状态：0 全部换算成功，1 有查询失败，2 用法错误。
详见 man hengdubao-convert。
)";

constexpr std::string_view kEnglishHelp =
    R"(Usage: hengdubao-convert [OPTION]... [QUERY]...

Converts one query, such as "5尺3寸 to 米", "5 ft 11 in to m", "100°F to °C" or "1/3亩".
The words on the command line are joined with blanks into one query; with none, standard
input is read, one query a line. Answers convert at the units' true (statutory) sizes;
--classic gives the digits the window's boxes show.

Options:
  -t, --terse          the digits alone, one line per query
      --json           one JSON object per query
      --digits N       answers with N significant digits (1 to 18)
      --classic        the window's classic digits: each page's own constants, through the
                       hub box's nine decimals
  -l, --list [QTY]     the units known, with names, symbols and pinyin; of one quantity
                       ("length", "长度") if given
  -h, --help           this help
  -V, --version        the version
      --               every word after it belongs to the query

Exit status: 0 when every query was answered, 1 when any failed, 2 for bad usage.
See man hengdubao-convert.
)";

// Characters of a failed query shown before and after its fault.
constexpr std::size_t kShownBefore = 60;
// The faulty character itself is not counted in either limit, so an excerpt holds at most 60 + 1 +
// 20 = 81 characters of the query.
constexpr std::size_t kShownAfter = 20;

// Up to `count` characters of `text` from byte `at` on, as a message shows them; moves `at`.
std::string shownCharacters(std::string_view text, std::size_t& at, std::size_t count) {
    std::string shown;
    // `count` is spent on characters of the input, not on what they turn into: an escaped control
    // character costs one yet adds several to `shown`. The end of the text stops the loop early.
    for (; count > 0 && at < text.size(); --count)
        at += query::appendShown(shown, text, at);
    return shown;
}

// Chinese is the fallback: every text here tests for English alone.
bool english(query::Language language) {
    return language == query::Language::english;
}

} // namespace

std::string helpText(query::Language language) {
    return std::string(english(language) ? kEnglishHelp : kChineseHelp);
}

std::string versionText() {
    return std::string(kProgram) + " " + HENGDUBAO_VERSION + "\n";
}

// A missing value is tested first, so it wins if both flags are set; with neither set the option
// is reported as unknown.
std::string usageErrorText(const UsageError& error, query::Language language) {
    std::string text = std::string(kProgram) + ": ";
    if (english(language))
        text += (error.missingValue ? "option needs a value: "
                 : error.badValue   ? "value out of range: "
                                    : "unknown option: ") +
                query::shownText(error.option) + "\nTry 'hengdubao-convert --help'.\n";
    else
        text += (error.missingValue ? "选项缺少值："
                 : error.badValue   ? "选项的值超出范围："
                                    : "不认识的选项：") +
                query::shownText(error.option) + "\n请看“hengdubao-convert --help”。\n";
    return text;
}

std::string unknownQuantityText(std::string_view quantity, query::Language language) {
    const std::string prefix = std::string(kProgram) + ": ";
    const std::string shown = query::shownText(quantity);
    if (english(language))
        return prefix + "no such quantity: " + shown + "\nTry 'hengdubao-convert --list'.\n";
    return prefix + "没有这个量：" + shown + "\n请看“hengdubao-convert --list”。\n";
}

std::string promptText(query::Language language) {
    return english(language) ? "> " : "换算> ";
}

std::string historyUnavailableText(std::string_view file, query::Language language) {
    return std::string(kProgram) +
           (english(language) ? ": the history is not kept: cannot use "
                              : ": 历史记录不保存：无法使用 ") +
           std::string(file) + "\n";
}

// Works in two units: `error.position` counts characters from 1, while `at` is a byte offset that
// each step moves on, so the skipped part, the part before the fault and the part after it join
// without gap or overlap.
std::string errorReport(std::string_view query, const query::Answer& error, int line,
                        query::Language language) {
    std::string text = std::string(kProgram) + ": ";
    if (line > 0)
        text += english(language) ? "line " + std::to_string(line) + ": "
                                  : "第" + std::to_string(line) + "行：";
    text += query::errorText(error, language) + "\n";
    // The query as a message shows it (controls escaped, broken bytes as U+FFFD) around the fault,
    // and a caret under the faulty character; a long query is cut to the characters near the fault.
    const std::size_t fault = std::size_t(std::max(error.position, 1)) - 1; // characters
    // A fault at position 81 gives fault 80 and first 20: 20 characters are skipped and 60 shown
    // before the caret. At position 61 or less nothing is skipped, and the test keeps the unsigned
    // subtraction from wrapping.
    const std::size_t first = fault > kShownBefore ? fault - kShownBefore : 0;
    std::size_t at = 0;
    // Skips whole code points, as `at` must not land inside a multibyte character.
    for (std::size_t count = 0; count < first && at < query.size(); ++count)
        at += query::codePointAt(query, at).length;
    std::string shown = first > 0 ? "…" : "";
    shown += shownCharacters(query, at, fault - first);
    // Measured before the faulty character is added, and on the shown text rather than the query,
    // so the leading "…", escapes and wide characters all count towards the caret's column.
    const std::size_t caretColumn = displayWidth(shown);
    // One more than kShownAfter, for the faulty character itself. With a fault at the query's end
    // this adds nothing and the caret stands just past the last character.
    shown += shownCharacters(query, at, kShownAfter + 1);
    if (at < query.size())
        shown += "…";
    text += "  " + shown + "\n";
    // The same two-blank indent as the line above keeps the caret in step with it.
    text += "  " + std::string(caretColumn, ' ') + "^\n";
    return text;
}

} // namespace hdb::console
