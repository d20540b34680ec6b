#pragma once

#include <string_view>

namespace kestrova {

// The Unicode version of the tables below, from its Character Database.
inline constexpr std::string_view kUnicodeVersion = "15.0.0";

// Whether the character is a line or paragraph separator (Zl, Zp), a format character (Cf) or
// a default-ignorable code point (Default_Ignorable_Code_Point): a character that can break a
// line, reorder the text around it or draw nothing at all, assigned yet or not.
bool IsInvisibleOrReordering(char32_t character);

// Whether the character is a combining mark (Mn, Mc, Me), drawn on the character before it.
bool IsCombiningMark(char32_t character);

}  // namespace kestrova
