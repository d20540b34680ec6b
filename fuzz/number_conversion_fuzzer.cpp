// The number conversions over arbitrary text: ParseNumber accepts exactly the notation that a
// table of states recognises and gives the value strtod gives; RoundToSignal agrees with the
// floating-point unit's round-half-to-even and is always in range.
//
// Input: byte 0 picks the regional decimal separator; the rest is the field's text. The first
// eight bytes, taken as a double of any bit pattern, also go to RoundToSignal.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "core/number_conversion.h"
#include "fuzz/property.h"
#include "fuzz/reference_model.h"

namespace kestrova::fuzz {
namespace {

// Regional decimal separators: the point, the comma, the Arabic decimal separator, the middle
// dot.
constexpr std::array<std::string_view, 4> kDecimalSeparators{".", ",", "\xD9\xAB", "\xC2\xB7"};

void CheckSignal(double value) {
  const std::optional<Signal> got = RoundToSignal(value);
  const std::optional<Signal> want = ReferenceSignal(value);
  char shown[64];
  std::snprintf(shown, sizeof shown, "%.17g", value);
  KESTROVA_PROPERTY(got == want, std::string("RoundToSignal(") + shown + ")");
  if (got) KESTROVA_PROPERTY(*got >= -32768 && *got <= 32767, shown);
}

void CheckNumber(std::string_view text, std::string_view separator) {
  const std::optional<double> got = ParseNumber(text, separator);
  const std::optional<std::string> canonical = CanonicalNumber(text, separator);
  const std::string shown = Quoted(text) + " with " + Quoted(separator);
  KESTROVA_PROPERTY(got.has_value() == canonical.has_value(),
                    shown + (got ? " was read as a number" : " was not read as a number"));
  if (!got) return;
  KESTROVA_PROPERTY(!std::isnan(*got), shown);
  const ReferenceNumber want = StrtodNumber(*canonical);
  char values[96];
  std::snprintf(values, sizeof values, ": got %.17g, strtod %.17g", *got, want.value);
  KESTROVA_PROPERTY(SameNumber(*got, want), shown + values);
  CheckSignal(*got);
}

}  // namespace
}  // namespace kestrova::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kestrova::fuzz;
  if (size < 1) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  CheckNumber(text, kDecimalSeparators[data[0] % kDecimalSeparators.size()]);
  if (size >= 8) {
    double bits = 0;
    std::memcpy(&bits, data, sizeof bits);
    CheckSignal(bits);
  }
  return 0;
}
