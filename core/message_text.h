#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kestrova {

// `text` as it may stand in any message, box, tooltip or terminal line: every character that
// could change how the rest reads written as a visible escape, and a text longer than
// `maxBytes` cut there and followed by "..." and its length. This is the one rule for every
// text that comes from a file, a path, the environment or the command line.
// - The control characters and every byte that is not UTF-8, one \xNN for each byte: the C0
//   ones and DEL (a NUL above all, which would end the message) and the C1 ones, U+0080 to
//   U+009F (U+009B starts a terminal's control sequence), whose UTF-8 bytes C2 80 to C2 9F are
//   escaped one by one; and in text that is not UTF-8 (an 8-bit character set such as Latin-1)
//   the bytes 80 to FF, which a terminal or a box would show as U+FFFD.
// - Unicode's line and paragraph separators (Zl, Zp), format characters (Cf: the bidi
//   embeddings, overrides and isolates, the zero-width characters and direction marks, the
//   byte-order mark, the soft hyphen…) and default-ignorable code points (the variation
//   selectors, the combining grapheme joiner, the Hangul fillers…), which can break a line,
//   reorder or hide text: as \uXXXX (\UXXXXXXXX above U+FFFF), and so is every combining mark
//   past the fourth on one character, which could draw over the lines next to it.
// - A backslash that a reader could take for the start of one of these escapes, followed by x,
//   u or U and a hex digit, as \x5C: a folder named x1B shows as \x5Cx1B, never as \x1B.
std::string ForMessage(std::string_view text, std::size_t maxBytes);

}  // namespace kestrova
