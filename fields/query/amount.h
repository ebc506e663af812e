// An amount in a query: exact in decimal while it comes only from literals, sums and whole
// multiples; in the number type, each operation rounded, once a division or a long number
// enters it.
#pragma once

#include "fields/number.h"
#include "fields/query/decimal.h"

#include <optional>
#include <string>

namespace hdb::query {

class Amount {
  public:
    Amount() : exact_(Decimal()) {}
    static Amount of(const Decimal& exact);
    static std::optional<Amount> of(Number value); // nullopt unless finite

    const std::optional<Decimal>& exact() const { return exact_; }
    // The value in the number type: an exact amount read as a box reads its text, once, when
    // first asked (infinity beyond the type's range).
    Number value() const;

  private:
    std::optional<Decimal> exact_;
    mutable std::optional<Number> value_;
};

std::optional<Amount> operator+(const Amount& a, const Amount& b);
std::optional<Amount> operator*(const Amount& a, const Amount& b);
std::optional<Amount> operator/(const Amount& a, const Amount& b); // nullopt also for b == 0
Amount operator-(const Amount& a);

// The text that puts the amount into a box: exact decimals as they are ("5.3", "71"), other
// values with eighteen significant digits ("0.333333333333333333"), so that nothing a box can
// hold is lost on the way in.
std::string boxText(const Amount& amount);
std::string boxText(Number value);

} // namespace hdb::query
