// Key filter. The locale's separator is admitted besides the full stop so that a user whose
// locale writes decimal commas can type the numbers that the parser then accepts; a leading
// minus sign so that negative temperatures can be typed, not only pasted.
#include "fields/key_filter.h"

namespace hdb {

bool keyFilterAdmits(char32_t typed, char32_t decimalSeparator, bool insertsAtStart) {
    return (typed >= U'0' && typed <= U'9') || typed == U'.' || typed == kBackspace ||
           (typed == decimalSeparator && typed > U' ') || (typed == U'-' && insertsAtStart);
}

} // namespace hdb
