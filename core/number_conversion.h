#pragma once

#include <optional>
#include <string_view>

#include "core/status_record.h"

namespace kestrova {

// A field's text as a number: blanks (spaces, tabs) around it, an optional sign, decimal digits
// with an optional fraction, an optional exponent. The point always separates the fraction, and
// so does `decimalSeparator`. Nothing else is a number: no hexadecimal, inf, nan, thousands
// separators or currency signs; an empty text is not a number. A number too large for a double
// comes back as an infinity.
std::optional<double> ParseNumber(std::string_view text, std::string_view decimalSeparator);

// Rounds to the nearest whole number, an exact half going to the even neighbour; nothing when
// the result lies outside the range of a Signal.
std::optional<Signal> RoundToSignal(double value);

}  // namespace kestrova
