// The C functions the web page calls through the WebAssembly module. Each answer is UTF-8
// (JSON where it has parts) in a buffer that stays valid until the next call; the page copies
// it out at once.
#include "fields/key_filter.h"
#include "pages/date_span.h"
#include "fields/query/json_writer.h"
#include "web/query_json.h"
#include "web/session.h"
#include "web/tables_json.h"

#include <string>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#define HDB_EXPORT EMSCRIPTEN_KEEPALIVE
#else
#define HDB_EXPORT
#endif

namespace {

hdb::web::Session& session() {
    static hdb::web::Session instance;
    return instance;
}

const char* answer(std::string text) {
    static std::string buffer;
    buffer = std::move(text);
    return buffer.c_str();
}

hdb::pages::DateTimeValue pickerValue(int year, int month, int day) {
    // A picker keeps the time of day it started with; only its date changes.
    return {hdb::pages::dayNumber({year, month, day}), hdb::pages::initialPickerValue().timeOfDay};
}

} // namespace

extern "C" {

// Every tab, group, field, label and the date-span layout (see tables_json.h).
HDB_EXPORT const char* hdb_tables() {
    return answer(hdb::web::tablesJson());
}

HDB_EXPORT void hdb_reset() {
    session().reset();
}

// Field `field` of group `group` on tab `page` (all from 0) holds `text` at a key release.
HDB_EXPORT const char* hdb_key_release(int page, int group, int field, const char* text,
                                       const char* separator) {
    return answer(session().keyRelease(page, group, field, text, separator));
}

// How the boxes write from now on: classic (exact 0), or the true sizes with nine decimals
// (significantDigits 0) or so many significant digits; the groups typed into are written
// again at once. Answers {"writes":[[page,group,field,"text"],...]} (see session.h).
HDB_EXPORT const char* hdb_set_writing(int exact, int significantDigits, const char* separator) {
    const hdb::Writing writing{.exact = exact != 0,
                               .significantDigits = exact != 0 ? significantDigits : 0};
    return answer(session().setWriting(writing, separator));
}

// Whether a typed character may enter a field (see key_filter.h).
HDB_EXPORT int hdb_key_admits(unsigned typed, unsigned separator, int insertsAtStart) {
    return hdb::keyFilterAdmits(char32_t(typed), char32_t(separator), insertsAtStart != 0);
}

// The date-span calculator's two lines for the pickers' dates; `shortDate` is the second
// date as the browser's language writes it with a four-digit year.
HDB_EXPORT const char* hdb_date_span(int fromYear, int fromMonth, int fromDay, int toYear,
                                     int toMonth, int toDay, const char* shortDate,
                                     const char* separator) {
    const auto from = pickerValue(fromYear, fromMonth, fromDay);
    const auto to = pickerValue(toYear, toMonth, toDay);
    hdb::JsonWriter json;
    json.beginObject()
        .member("span", hdb::pages::spanCaption(hdb::pages::daysBetween(from, to), separator))
        .member("year", hdb::pages::yearCaption(shortDate, hdb::pages::daysIntoYear(to), separator))
        .endObject();
    return answer(json.text());
}

// The find box's answers to `text` (see query_json.h): `boxesExact` where the boxes write true
// sizes (no classic digits beside an answer), `decimalComma` where the browser's language
// writes one ("1,5" is 1.5).
HDB_EXPORT const char* hdb_query(const char* text, int boxesExact, int decimalComma) {
    return answer(hdb::web::queryJson(
        text, {.boxesExact = boxesExact != 0, .decimalComma = decimalComma != 0}));
}

} // extern "C"
