#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace kestrova::fuzz {

// A property that must hold for every input. A breach aborts, so that the fuzzer keeps the input
// and a replay fails.
[[noreturn]] inline void Breach(const char* property, const std::string& detail) {
  std::fprintf(stderr, "property broken: %s\n  %s\n", property, detail.c_str());
  std::abort();
}

// Bytes as C-escaped text, for messages.
inline std::string Shown(const std::string& bytes) {
  std::string out;
  for (unsigned char c : bytes) {
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      out += escaped;
    }
  }
  return out;
}

// Shown in double quotes. Built by appending: GCC 12 warns of an overlap (-Wrestrict) where a
// literal comes first in a concatenation.
inline std::string Quoted(std::string_view bytes) {
  std::string out(1, '"');
  out += Shown(std::string(bytes));
  out += '"';
  return out;
}

}  // namespace kestrova::fuzz

#define KESTROVA_PROPERTY(condition, detail)                        \
  do {                                                              \
    if (!(condition)) ::kestrova::fuzz::Breach(#condition, detail); \
  } while (false)
