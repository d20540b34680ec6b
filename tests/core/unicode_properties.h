#pragma once

#include <string_view>

namespace kestrova::testing {

// tests/core/unicode_properties.txt, compiled in so that every build's tests hold it: Unicode's
// own lines for the properties that the escaping rule looks up, with its version.
extern const std::string_view kUnicodeProperties;

}  // namespace kestrova::testing
