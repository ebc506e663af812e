// The query's answers: unit hits for a word alone, else the readings of the amount, each
// answered by the group's own recompute from the text that would be typed into a box.
#include "fields/query/query.h"

#include "fields/conversion_error.h"
#include "fields/display_format.h"
#include "fields/group.h"
#include "fields/number_parser.h"
#include "fields/query/catalogue.h"
#include "fields/query/lexer.h"
#include "fields/query/reading.h"
#include "fields/query/text_reading.h"
#include "fields/x87_control.h"

#include <algorithm>
#include <map>

namespace hdb::query {
namespace {

constexpr std::size_t kMostUnitHits = 40;

std::string_view trimmed(std::string_view text) {
    const auto blank = [&](std::size_t at) {
        const char32_t c = codePointAt(text, at).value;
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0x3000;
    };
    while (!text.empty() && blank(0))
        text.remove_prefix(codePointAt(text, 0).length);
    while (!text.empty()) {
        std::size_t last = text.size() - 1;
        while (last > 0 && (static_cast<unsigned char>(text[last]) & 0xC0) == 0x80)
            --last;
        if (!blank(last))
            break;
        text = text.substr(0, last);
    }
    return text;
}

Answer errorAnswer(std::string_view query, const QueryError& error) {
    Answer answer;
    answer.kind = AnswerKind::error;
    answer.position = int(characterCount(query.substr(0, std::min(error.at, query.size())))) + 1;
    answer.fault = error.detail;
    answer.text = errorText(answer, Language::chinese);
    return answer;
}

std::string boxName(const CatalogueUnit& unit) {
    const CatalogueGroup& group = Catalogue::instance().groupOf(unit);
    return std::string(group.group->fields[std::size_t(unit.box)].name);
}

// ---- finding units by a word ----

bool isAsciiWord(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return isAsciiLetter(c) || c == ' ' || c == '\'';
    });
}

std::string pinyinKey(std::string_view text) {
    std::string key;
    for (char c : text)
        if (isAsciiLetter(c))
            key += foldAsciiCase(c);
    return key;
}

std::vector<Answer> findUnits(std::string_view word) {
    const Catalogue& catalogue = Catalogue::instance();
    std::map<int, int> rankOf; // unit -> best rank, lower is better
    const auto rank = [&](int unit, int value) {
        auto [place, added] = rankOf.emplace(unit, value);
        if (!added)
            place->second = std::min(place->second, value);
    };
    const std::string folded = foldAsciiCase(word);
    for (const auto& [name, unit] : catalogue.names()) {
        if (name == word)
            rank(unit, 0);
        else if (catalogue.unit(unit).prefixed) // hundreds of them: by their whole name only
            continue;
        else if (foldAsciiCase(name) == folded)
            rank(unit, 1);
        else if (foldAsciiCase(name).starts_with(folded))
            rank(unit, 4);
    }
    if (isAsciiWord(word)) {
        const std::string key = pinyinKey(word);
        for (std::size_t id = 0; id < catalogue.units().size() && !key.empty(); ++id) {
            const CatalogueUnit& unit = catalogue.units()[id];
            if (unit.pinyin.empty())
                continue;
            if (unit.pinyin == key)
                rank(int(id), 2);
            else if (unit.initials == key)
                rank(int(id), 3);
            else if (key.size() >= 2 && unit.pinyin.starts_with(key))
                rank(int(id), 5);
        }
    }
    std::vector<std::pair<int, int>> hits; // rank, unit
    for (const auto& [unit, value] : rankOf)
        hits.emplace_back(value, unit);
    std::sort(hits.begin(), hits.end());
    std::vector<Answer> answers;
    for (const auto& [value, id] : hits) {
        if (answers.size() == kMostUnitHits)
            break;
        const CatalogueUnit& unit = catalogue.unit(id);
        const CatalogueGroup& group = catalogue.groupOf(unit);
        Answer answer;
        answer.kind = AnswerKind::unit;
        answer.page = unit.page;
        answer.focusField = boxName(unit);
        answer.unit = unit.name;
        answer.quantity = group.quantity;
        answer.text =
            unit.name + "（" + group.quantity + "）— “" + std::string(group.page->caption) + "”页";
        answers.push_back(std::move(answer));
    }
    return answers;
}

// ---- conversions ----

class Texts : public FieldTexts {
  public:
    explicit Texts(std::size_t count) : texts_(count) {}
    std::string text(int field) const override { return texts_[std::size_t(field)]; }
    void setText(int field, std::string_view text) override {
        texts_[std::size_t(field)] = std::string(text);
    }

  private:
    std::vector<std::string> texts_;
};

// A defined unit's amount as a box's text: exactly, where its series holds a box at a power of
// ten from it (3两 is 0.3 斤, 1顷 is 100 亩); else as a box's value reaches the hub, with nine
// decimals (3坪 is 9.917355372 平方米).
std::pair<int, std::string> intoBox(const CatalogueUnit& unit, const Amount& amount) {
    const Catalogue& catalogue = Catalogue::instance();
    if (unit.ownBox)
        return {unit.box, boxText(amount)};
    if (amount.exact() && unit.series >= 0) {
        const CatalogueSeries& series = catalogue.series(unit.series);
        for (int direction : {-1, 1}) {
            int power = 0; // the exponent of ten that one of `unit` is in the unit reached
            for (int place = unit.seriesPlace + direction;
                 place >= 0 && place < int(series.units.size()); place += direction) {
                const int between = direction < 0 ? place : place - 1;
                const std::optional<int> step = series.inNext[std::size_t(between)].powerOfTen();
                if (!step)
                    break;
                power += direction < 0 ? -*step : *step;
                const CatalogueUnit& other = catalogue.unit(series.units[std::size_t(place)]);
                if (other.ownBox)
                    return {other.box, amount.exact()->scaledByPowerOfTen(power).text()};
            }
        }
    }
    const CatalogueGroup& group = catalogue.groupOf(unit);
    const Number inHub =
        group.plan.fields[std::size_t(unit.box)].toHub.apply(unit.toBox->apply(amount.value()));
    return {group.plan.hub, formatValue(inHub, DisplayFormat{})};
}

// What a unit's line shows: its box's text, or a defined unit's value worked out from the text
// of the box it is defined over.
std::string shownIn(const CatalogueUnit& unit, const std::string& boxText) {
    if (unit.ownBox)
        return boxText;
    const Number inBox = parseNumberOrThrow(boxText, ".");
    return formatValue(unit.fromBox->apply(inBox), DisplayFormat{});
}

// "5尺3寸 = 1.766666667 米（长度）", built in one string of the right size rather than through
// the temporaries of a chain of `+`. Where the boxes would show other digits than an answer at
// true sizes, the brackets give theirs instead: "1 英磅 = 453.59237 克（经典：453.514739229）".
std::string conversionLine(std::string_view amount, std::string_view value, std::string_view unit,
                           std::string_view quantity, std::string_view classicValue) {
    constexpr std::string_view kEquals = " = ", kBlank = " ", kOpen = "（", kClose = "）",
                               kClassic = "经典：";
    std::string line;
    line.reserve(amount.size() + kEquals.size() + value.size() + kBlank.size() + unit.size() +
                 kOpen.size() + kClassic.size() + std::max(quantity.size(), classicValue.size()) +
                 kClose.size());
    line.append(amount).append(kEquals).append(value).append(kBlank).append(unit).append(kOpen);
    if (classicValue.empty())
        line.append(quantity);
    else
        line.append(kClassic).append(classicValue);
    return line.append(kClose);
}

// ---- true sizes ----

const pages::Field& fieldOf(const CatalogueUnit& unit) {
    return Catalogue::instance().groupOf(unit).group->fields[std::size_t(unit.box)];
}

// An amount of the unit in its group's base unit, at the unit's true size.
Number intoBase(const CatalogueUnit& unit, Number value) {
    if (unit.toBox)
        value = unit.toBox->apply(value);
    return fieldOf(unit).size.apply(value);
}

// An amount in the group's base unit as so many of the unit.
Number outOfBase(const CatalogueUnit& unit, Number value) {
    value = fieldOf(unit).size.inverse().apply(value);
    if (unit.fromBox)
        value = unit.fromBox->apply(value);
    return value;
}

// What one answer needs beyond the reading: where its amount goes, and the value and line it
// shows.
struct Shown {
    int source = 0;
    const std::string* amountText = nullptr;
    std::string value;
    std::string fullValue;
    std::string classicValue;
};

void addAnswer(const Reading& reading, const std::string& left, int id, Shown shown,
               std::vector<Answer>& answers) {
    const Catalogue& catalogue = Catalogue::instance();
    const CatalogueGroup& group = catalogue.group(reading.page, reading.group);
    const CatalogueUnit& target = catalogue.unit(id);
    Answer& answer = answers.emplace_back();
    answer.kind = AnswerKind::conversion;
    answer.page = reading.page;
    answer.sourceField = std::string(group.group->fields[std::size_t(shown.source)].name);
    answer.amountText = *shown.amountText;
    answer.focusField = boxName(target);
    answer.amount = left;
    answer.value = std::move(shown.value);
    answer.fullValue = std::move(shown.fullValue);
    answer.classicValue = std::move(shown.classicValue);
    answer.unit = target.name;
    answer.quantity = group.quantity;
    answer.text =
        conversionLine(left, answer.value, answer.unit, group.quantity, answer.classicValue);
}

// Appends the reading's answers to `answers`: for one target, that unit's alone; else every
// box's unit. Classic answers are the boxes' texts as the group's recompute leaves them; the
// others are worked out at true sizes, beside the boxes' texts they may differ from.
// `namesUnit`: another reading is of the same quantity, so the amount says which unit it took
// the word for: "1 gallon（美制加仑）".
void answersFor(std::string_view query, const Reading& reading, const QueryOptions& options,
                bool namesUnit, std::vector<Answer>& answers) {
    const Catalogue& catalogue = Catalogue::instance();
    const CatalogueGroup& group = catalogue.group(reading.page, reading.group);
    const CatalogueUnit& unit = catalogue.unit(reading.unit);
    const auto [source, amountText] = intoBox(unit, reading.amount);
    std::string left(trimmed(query.substr(0, reading.amountEnd)));
    if (namesUnit)
        left += "（" + unit.name + "）";
    const std::vector<int> targets =
        reading.target ? std::vector<int>{*reading.target} : group.boxUnits;
    // The boxes' text for each target, where they may differ from the answers.
    std::vector<std::string> boxTexts(targets.size());
    const bool compared = options.classic || !options.boxesExact;
    if (compared && reading.target) {
        const int box = catalogue.unit(*reading.target).box;
        boxTexts.front() = recomputedText(group.plan, source, amountText, box, ".");
    } else if (compared) {
        Texts texts(group.plan.fields.size());
        texts.setText(source, amountText);
        recomputeGroup(group.plan, source, texts, ".");
        for (std::size_t i = 0; i < targets.size(); ++i)
            boxTexts[i] = texts.text(catalogue.unit(targets[i]).box);
    }
    const Number inBase = intoBase(unit, reading.amount.value());
    answers.reserve(answers.size() + targets.size());
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const CatalogueUnit& target = catalogue.unit(targets[i]);
        std::string classic = compared ? shownIn(target, boxTexts[i]) : std::string();
        Shown shown{.source = source, .amountText = &amountText};
        if (options.classic) {
            if (options.fullValues)
                shown.fullValue = classic;
            shown.value = std::move(classic);
        } else {
            const Number value = outOfBase(target, inBase);
            // The boxes differ where their digits are not the answer's usual ones; fewer
            // digits asked for are no difference.
            shown.value = formatAnswer(value);
            if (compared && classic != shown.value)
                shown.classicValue = std::move(classic);
            if (options.digits > 0)
                shown.value = formatSignificant(value, options.digits);
            if (options.fullValues)
                shown.fullValue = formatSignificant(value, kMostSignificantDigits);
        }
        addAnswer(reading, left, targets[i], std::move(shown), answers);
    }
}

bool holdsNumber(const Lexed& lexed) {
    return std::any_of(lexed.tokens.begin(), lexed.tokens.end(), [](const Token& token) {
        return token.kind == TokenKind::number || token.kind == TokenKind::half;
    });
}

} // namespace

std::string errorText(const Answer& answer, Language language) {
    if (answer.kind != AnswerKind::error)
        return {};
    const std::string place = std::to_string(answer.position);
    if (language == Language::english)
        return "character " + place + ": " + faultMessage(answer.fault, language);
    return "第" + place + "个字：" + faultMessage(answer.fault, language);
}

std::vector<Answer> answer(std::string_view query, const QueryOptions& options) {
    const X87Control x87; // whatever the caller left in the control word
    const std::string_view word = trimmed(query);
    if (word.empty())
        return {};
    // Offsets are kept in 32 bits; nobody types more than a few lines into a find box.
    constexpr std::size_t kLongestQuery = std::size_t(1) << 30;
    if (query.size() > kLongestQuery)
        return {
            errorAnswer(query.substr(0, kLongestQuery), {kLongestQuery, {Fault::queryTooLong}})};
    // The lexer's lists are kept from one query to the next, so that a batch of thousands
    // reuses their storage rather than allocating it for each; a very long query's storage is
    // let go at the next query rather than kept for good.
    constexpr std::size_t kTokensKept = 1024;
    thread_local Lexed lexed;
    if (lexed.tokens.capacity() > kTokensKept)
        lexed = Lexed{};
    lex(query, lexed, {.decimalComma = options.decimalComma});
    if (lexed.error || !holdsNumber(lexed)) {
        std::vector<Answer> hits = findUnits(word);
        if (!hits.empty())
            return hits;
        if (lexed.error)
            return {errorAnswer(query, *lexed.error)};
    }
    auto read = readQuery(query, lexed);
    if (const QueryError* error = std::get_if<QueryError>(&read))
        return {errorAnswer(query, *error)};
    std::vector<Answer> answers;
    const std::vector<Reading>& readings = std::get<std::vector<Reading>>(read);
    for (const Reading& reading : readings) {
        const std::size_t before = answers.size();
        // another reading takes the word for another unit of the same quantity
        const bool sharesQuantity =
            std::any_of(readings.begin(), readings.end(), [&](const Reading& other) {
                return other.page == reading.page && other.group == reading.group &&
                       other.unit != reading.unit;
            });
        try {
            answersFor(query, reading, options, sharesQuantity, answers);
        } catch (const std::exception&) { // ConversionError or OverflowError from a step
            // A reading is answered whole or not at all.
            answers.erase(answers.begin() + std::ptrdiff_t(before), answers.end());
            if (answers.empty() && &reading == &std::get<std::vector<Reading>>(read).back())
                return {errorAnswer(query, {0, {Fault::outOfRange}})};
        }
    }
    return answers;
}

} // namespace hdb::query
