// Numbers with an exponent, as a screen reader should say them. "1E-15" read out as written is
// "one E minus fifteen", which few listeners take for a number at all; written out in words it
// is heard as the power of ten it is.
#pragma once

#include <QString>

namespace hdb {

// Every number in the exponent form written out: "1E-15" -> "1乘10的负15次方",
// "1,602176634E-19" -> "1,602176634乘10的负19次方", "6E19" -> "6乘10的19次方". Other text
// stays as it is.
QString spokenExponents(const QString& text);

// Whether `text` holds a number in the exponent form.
bool holdsExponent(const QString& text);

} // namespace hdb
