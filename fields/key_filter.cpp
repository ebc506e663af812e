// Key filter. The locale's separator is admitted besides the full stop so that a user whose
// locale writes decimal commas can type the numbers that the parser then accepts.
#include "fields/key_filter.h"

namespace hdb {

bool keyFilterAdmits(char32_t typed, char32_t decimalSeparator) {
    return (typed >= U'0' && typed <= U'9') || typed == U'.' || typed == kBackspace ||
           (typed == decimalSeparator && typed > U' ');
}

} // namespace hdb
