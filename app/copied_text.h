// What Ctrl+C puts on the clipboard from a line of the find list: numbers as a program reads
// them, never with a separator between groups of digits ("1,234.5" -> "1234.5").
#pragma once

#include <QString>

namespace hdb {

// `text` without the separators that stand between a digit and a group of three digits:
// a comma, an apostrophe, a (thin, narrow or no-break) space.
//   "1,234,567.5"                -> "1234567.5"
//   "1 000 米 = 3 000 尺"  (U+202F) -> "1000 米 = 3000 尺"
//   "5'11\" = 180.34 厘米"        -> unchanged: 11 is not a group of three
//   "1 2" (a plain space)         -> unchanged: two numbers, not one
QString withoutDigitGroups(const QString& text);

} // namespace hdb
