// A recursive descent over the tokens, once per quantity that the first unit word may stand
// for. Components of one unit are merged as they come, so a measure holds at most one entry
// per unit of its group and every step costs the same however long the query is.
#include "fields/query/reading.h"

#include "fields/display_format.h"
#include "fields/powers_of_ten.h"
#include "fields/query/catalogue.h"
#include "fields/rule.h"

#include <algorithm>
#include <span>

namespace hdb::query {
namespace {

constexpr int kScalar = -1; // a component without a unit
constexpr int kMaxNesting = 100;

// What joins a unit word to the amount: the target after a connector, or a term or mix.
enum class Joining { target, term };

// Which reading of the numbers a reading takes: their first, or their second where they have
// one ("1,500" in a decimal-comma locale).
enum class NumberReading { first, second };

struct Component {
    int unit = kScalar;
    Amount amount;
    std::size_t at = 0; // where it was first written
};

struct Measure {
    std::vector<Component> components;
    int unitTerms = 0; // unit words summed or mixed into it

    bool hasUnits() const {
        return std::any_of(components.begin(), components.end(),
                           [](const Component& c) { return c.unit != kScalar; });
    }
};

struct Failure {
    QueryError error;
};

[[noreturn]] void fail(std::size_t at, FaultDetail detail) {
    throw Failure{{at, std::move(detail)}};
}

Amount exactly(std::uint32_t n) {
    return Amount::of(Decimal::fromInteger(n));
}

class GroupReader {
  public:
    // `numbers`: which reading of an ambiguous number ("1,500") to take. `preferred`: the unit a
    // word that names several units of the group stands for (the imperial or the US gallon);
    // -1 for the first of them.
    GroupReader(std::string_view query, const Lexed& lexed, int page, int group,
                NumberReading numbers, int preferred = -1)
        : query_(query), lexed_(lexed), tokens_(lexed.tokens), catalogue_(Catalogue::instance()),
          group_(catalogue_.group(page, group)), page_(page), groupIndex_(group),
          numbers_(numbers), preferred_(preferred) {}

    Reading read() {
        Measure measure = sum(0);
        Reading reading{.page = page_, .group = groupIndex_};
        reading.amountEnd = at_ < tokens_.size() ? tokens_[at_].at : query_.size();
        if (at_ < tokens_.size() && tokens_[at_].kind == TokenKind::connector) {
            ++at_;
            if (at_ < tokens_.size() && tokens_[at_].kind == TokenKind::unit)
                reading.target = readingOf(tokens_[at_++], Joining::target);
        }
        if (at_ < tokens_.size())
            fail(tokens_[at_].at, {Fault::extraWord, std::string(text(tokens_[at_]))});
        combine(measure, reading);
        return reading;
    }

  private:
    std::string_view text(const Token& token) const {
        return query_.substr(token.at, token.length);
    }
    const Token* peek() const { return at_ < tokens_.size() ? &tokens_[at_] : nullptr; }
    bool nextIs(TokenKind kind) const { return peek() && peek()->kind == kind; }
    std::size_t here() const { return peek() ? peek()->at : query_.size(); }

    // The token's reading in this group; a word of another quantity is the fault.
    int readingOf(const Token& token, Joining joining) const {
        const std::span<const int> units = lexed_.units(token);
        if (preferred_ >= 0 && std::find(units.begin(), units.end(), preferred_) != units.end())
            return preferred_;
        for (int unit : units) {
            const CatalogueUnit& entry = catalogue_.unit(unit);
            if (entry.page == page_ && entry.group == groupIndex_)
                return unit;
        }
        const CatalogueGroup& other =
            catalogue_.groupOf(catalogue_.unit(lexed_.units(token).front()));
        fail(token.at,
             {.fault = joining == Joining::target ? Fault::cannotConvert : Fault::cannotAdd,
              .quantity = group_.name(),
              .other = other.name()});
    }

    static void merge(Measure& into, const Component& component) {
        for (Component& known : into.components)
            if (known.unit == component.unit) {
                std::optional<Amount> sum = known.amount + component.amount;
                if (!sum)
                    fail(component.at, {Fault::outOfRange});
                known.amount = *sum;
                return;
            }
        into.components.push_back(component);
    }

    Measure sum(int depth) {
        Measure measure = term(depth);
        while (nextIs(TokenKind::plus) || nextIs(TokenKind::minus)) {
            const Token& op = tokens_[at_++];
            Measure right = term(depth);
            if (group_.addsConstants && (measure.hasUnits() || right.hasUnits()))
                fail(op.at, {Fault::temperaturesAdded});
            for (Component component : right.components) {
                if (op.kind == TokenKind::minus)
                    component.amount = -component.amount;
                merge(measure, component);
            }
            measure.unitTerms += right.unitTerms;
        }
        return measure;
    }

    Measure term(int depth) {
        Measure measure = product(depth);
        if (!nextIs(TokenKind::unit))
            return measure;
        if (measure.hasUnits())
            fail(here(), {Fault::extraUnit, std::string(text(*peek()))});
        measure = mix(measure);
        scaleBy(measure, depth); // "2 ft * 3"
        return measure;
    }

    // A product's value, then its unit words: "5尺3寸", "5 ft 11 in", "一米八", "两斤半".
    Measure mix(const Measure& scalar) {
        Measure measure;
        Amount first = scalar.components.empty() ? exactly(0) : scalar.components.front().amount;
        int unit = readingOf(tokens_[at_], Joining::term);
        std::size_t at = tokens_[at_].at;
        ++at_;
        merge(measure, {unit, first, at});
        measure.unitTerms = 1;
        for (;;) {
            if (nextIs(TokenKind::half)) {
                merge(measure, {unit, Amount::of(*Decimal::fromDigits("0.5")), here()});
                ++at_;
                break;
            }
            if (!nextIs(TokenKind::number))
                break;
            const Token& number = tokens_[at_++];
            const Amount amount = numberOf(number);
            if (group_.addsConstants)
                fail(number.at, {Fault::temperaturesMixed});
            const bool bare = !nextIs(TokenKind::unit);
            const int next =
                bare ? nextInSeries(unit, number.at) : readingOf(tokens_[at_++], Joining::term);
            if (!bare)
                checkOrder(unit, next, number.at);
            merge(measure, {next, amount, number.at});
            ++measure.unitTerms;
            unit = next;
            if (bare)
                break;
        }
        return measure;
    }

    void checkOrder(int larger, int smaller, std::size_t at) const {
        const CatalogueUnit& a = catalogue_.unit(larger);
        const CatalogueUnit& b = catalogue_.unit(smaller);
        if (larger == smaller ||
            (a.series >= 0 && a.series == b.series && b.seriesPlace <= a.seriesPlace))
            fail(at, {Fault::mixOutOfOrder});
    }

    // "一米八": a bare number after a unit counts in the next smaller unit of its series.
    int nextInSeries(int unit, std::size_t at) const {
        const CatalogueUnit& entry = catalogue_.unit(unit);
        if (entry.series >= 0) {
            const CatalogueSeries& series = catalogue_.series(entry.series);
            if (std::size_t(entry.seriesPlace) + 1 < series.units.size())
                return series.units[std::size_t(entry.seriesPlace) + 1];
        }
        fail(at, {Fault::numberAfterUnit, entry.name});
    }

    Measure product(int depth) {
        Measure measure = factor(depth);
        scaleBy(measure, depth);
        return measure;
    }

    // Multiplies or divides the measure by the factors that follow it.
    void scaleBy(Measure& measure, int depth) {
        while (nextIs(TokenKind::times) || nextIs(TokenKind::divide)) {
            const Token& op = tokens_[at_++];
            Measure right = factor(depth);
            if (measure.hasUnits() && nextIs(TokenKind::unit)) // "5 米 * 3 米"
                fail(op.at, {Fault::quantitiesMultiplied});
            if (right.hasUnits() && (op.kind == TokenKind::divide || measure.hasUnits()))
                fail(op.at, {Fault::quantitiesMultiplied});
            if (right.hasUnits())
                std::swap(measure, right);
            const Amount by = right.components.front().amount;
            for (Component& component : measure.components) {
                std::optional<Amount> result =
                    op.kind == TokenKind::times ? component.amount * by : component.amount / by;
                if (!result)
                    fail(op.at, {by.value() == Number(0) && op.kind == TokenKind::divide
                                     ? Fault::divisionByZero
                                     : Fault::outOfRange});
                component.amount = *result;
            }
        }
    }

    Amount numberOf(const Token& token) const {
        const NumberWord& number = lexed_.number(token);
        const std::optional<Decimal>& exact =
            numbers_ == NumberReading::second && number.secondReading ? number.secondReading
                                                                      : number.exact;
        if (exact) {
            if (exact->integerDigits() > kMaxPowerOfTen + 1)
                fail(token.at, {Fault::outOfRange});
            return Amount::of(*exact);
        }
        return *Amount::of(number.value);
    }

    Measure factor(int depth) {
        bool negative = false;
        while (nextIs(TokenKind::plus) || nextIs(TokenKind::minus))
            negative ^= tokens_[at_++].kind == TokenKind::minus;
        Measure measure;
        if (nextIs(TokenKind::number)) {
            const Token& number = tokens_[at_++];
            measure.components.push_back({kScalar, numberOf(number), number.at});
        } else if (nextIs(TokenKind::half)) {
            measure.components.push_back(
                {kScalar, Amount::of(*Decimal::fromDigits("0.5")), here()});
            ++at_;
        } else if (nextIs(TokenKind::open)) {
            if (depth >= kMaxNesting)
                fail(here(), {Fault::tooManyParentheses});
            const std::size_t open = here();
            ++at_;
            measure = sum(depth + 1);
            if (!nextIs(TokenKind::close))
                fail(peek() ? here() : open, {Fault::missingClose});
            ++at_;
        } else if (nextIs(TokenKind::unit)) {
            fail(here(), {Fault::numberMissingBefore, std::string(text(*peek()))});
        } else if (peek()) {
            fail(here(), {Fault::numberMissingBefore, std::string(text(*peek()))});
        } else {
            fail(here(), {Fault::missingNumber});
        }
        if (negative)
            for (Component& component : measure.components)
                component.amount = -component.amount;
        return measure;
    }

    // The measure as one amount of one unit: as written where it has one unit; in decimal
    // in the largest unit where its units differ by powers of ten (5尺3寸 is 5.3 尺); in the
    // smallest where their series counts whole numbers (5'11" is 71 in); else in the hub.
    void combine(const Measure& measure, Reading& reading) const {
        for (const Component& component : measure.components)
            if (component.unit == kScalar)
                fail(component.at, {Fault::missingUnit});
        if (measure.components.empty())
            fail(0, {Fault::missingNumber});
        if (group_.addsConstants && measure.unitTerms > 1)
            fail(measure.components.back().at, {Fault::temperaturesAdded});
        if (measure.components.size() == 1) {
            reading.unit = measure.components.front().unit;
            reading.amount = measure.components.front().amount;
            return;
        }
        if (combineInSeries(measure, reading))
            return;
        const int hub = group_.boxUnits[std::size_t(group_.plan.hub)];
        std::optional<Amount> total = Amount::of(Number(0));
        for (const Component& component : measure.components) {
            total = *total + *Amount::of(toHub(component.unit, component.amount.value()));
            if (!total)
                fail(component.at, {Fault::outOfRange});
        }
        // The hub keeps nine decimals, as it does when a box's value reaches it.
        reading.unit = hub;
        const std::string hubText = formatValue(total->value(), DisplayFormat{});
        const std::optional<Decimal> shown = Decimal::fromText(hubText);
        reading.amount = shown ? Amount::of(*shown) : *total;
    }

    Number toHub(int unit, Number value) const {
        const CatalogueUnit& entry = catalogue_.unit(unit);
        if (entry.toBox)
            value = entry.toBox->apply(value);
        return group_.plan.fields[std::size_t(entry.box)].toHub.apply(value);
    }

    bool combineInSeries(const Measure& measure, Reading& reading) const {
        const int series = catalogue_.unit(measure.components.front().unit).series;
        int deepest = 0;
        int largest = 1 << 30;
        for (const Component& component : measure.components) {
            const CatalogueUnit& entry = catalogue_.unit(component.unit);
            if (series < 0 || entry.series != series)
                return false;
            deepest = std::max(deepest, entry.seriesPlace);
            largest = std::min(largest, entry.seriesPlace);
        }
        const CatalogueSeries& row = catalogue_.series(series);
        // How many of the deepest unit each place holds, from the largest place written down
        // (the places above it are never read).
        std::vector<Decimal> inDeepest(std::size_t(deepest) + 1, Decimal::fromInteger(1));
        for (int place = deepest - 1; place >= largest; --place)
            inDeepest[std::size_t(place)] =
                multiply(row.inNext[std::size_t(place)], inDeepest[std::size_t(place) + 1])
                    .value_or(Decimal());
        bool decimal = true;
        for (const Component& component : measure.components)
            decimal =
                decimal &&
                inDeepest[std::size_t(catalogue_.unit(component.unit).seriesPlace)].powerOfTen();
        const int into = decimal ? largest : deepest;
        const Amount divisor = Amount::of(inDeepest[std::size_t(into)]);
        std::optional<Amount> total = exactly(0);
        for (const Component& component : measure.components) {
            const Amount count =
                Amount::of(inDeepest[std::size_t(catalogue_.unit(component.unit).seriesPlace)]);
            std::optional<Amount> part = component.amount * count;
            if (part)
                part = *part / divisor;
            if (part)
                total = *total + *part;
            if (!part || !total)
                fail(component.at, {Fault::outOfRange});
        }
        reading.unit = row.units[std::size_t(into)];
        reading.amount = *total;
        return true;
    }

    std::string_view query_;
    const Lexed& lexed_;
    const std::vector<Token>& tokens_;
    const Catalogue& catalogue_;
    const CatalogueGroup& group_;
    int page_;
    int groupIndex_;
    NumberReading numbers_;
    int preferred_;
    std::size_t at_ = 0;
};

// The query's first unit word, or null where it has none.
const Token* firstUnitWord(const Lexed& lexed) {
    for (const Token& token : lexed.tokens)
        if (token.kind == TokenKind::unit)
            return &token;
    return nullptr;
}

// Whether a reading before units[i] is of the same group, which is then read once only.
bool groupReadBefore(std::span<const int> units, std::size_t i) {
    const Catalogue& catalogue = Catalogue::instance();
    const CatalogueUnit& unit = catalogue.unit(units[i]);
    return std::any_of(units.begin(), units.begin() + std::ptrdiff_t(i), [&](int earlier) {
        return catalogue.unit(earlier).page == unit.page &&
               catalogue.unit(earlier).group == unit.group;
    });
}

} // namespace

std::variant<std::vector<Reading>, QueryError> readQuery(std::string_view query,
                                                         const Lexed& lexed) {
    const std::vector<Token>& tokens = lexed.tokens;
    // The groups the query may be about: those of its first unit word's readings, in order.
    const Token* first = firstUnitWord(lexed);
    const std::span<const int> units = first ? lexed.units(*first) : std::span<const int>();
    // A word that, as written, names more than one unit of a group is read once for each.
    const std::span<const int> named =
        first ? Catalogue::instance().exactlyNamed(query.substr(first->at, first->length))
              : std::span<const int>();
    if (units.empty()) {
        // No unit at all: read it once to find the first fault, else say what is missing.
        for (const Token& token : tokens)
            if (token.kind == TokenKind::number || token.kind == TokenKind::half)
                return QueryError{token.at, {Fault::missingUnit}};
        return QueryError{tokens.empty() ? 0 : tokens.front().at, {Fault::missingNumber}};
    }
    std::vector<Reading> readings;
    std::optional<QueryError> firstFault;
    // Every group with the numbers' first reading, then again with their second, if any.
    for (const NumberReading numbers : {NumberReading::first, NumberReading::second}) {
        if (numbers == NumberReading::second && !lexed.hasSecondReading())
            break;
        for (std::size_t i = 0; i < units.size(); ++i) {
            const bool again = groupReadBefore(units, i);
            if (again && std::find(named.begin(), named.end(), units[i]) == named.end())
                continue;
            const CatalogueUnit& unit = Catalogue::instance().unit(units[i]);
            try {
                readings.push_back(GroupReader(query, lexed, unit.page, unit.group, numbers,
                                               again ? units[i] : -1)
                                       .read());
            } catch (const Failure& failure) {
                if (!firstFault)
                    firstFault = failure.error;
            } catch (const std::exception&) { // a rule step beyond the number type's range
                if (!firstFault)
                    firstFault = QueryError{0, {Fault::outOfRange}};
            }
        }
    }
    if (readings.empty())
        return *firstFault;
    return readings;
}

} // namespace hdb::query
