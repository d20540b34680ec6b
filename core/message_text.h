#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kestrova {

// `text` as it may stand in any message, box, tooltip or terminal line: every character that
// could change how the rest reads written as a visible escape, and a text longer than
// `maxBytes` cut there and followed by "..." and its length. This is the one rule for every
// text that comes from a file, a path, the environment or the command line.
// - The control characters, one \xNN for each of their bytes: the C0 ones and DEL (a NUL above
//   all, which would end the message) and the C1 ones, U+0080 to U+009F (U+009B starts a
//   terminal's control sequence): in UTF-8 the bytes C2 80 to C2 9F, and in text that is not
//   UTF-8 (an 8-bit character set such as Latin-1) the single bytes 80 to 9F.
// - Unicode's line and paragraph separators (Zl, Zp) and format characters (Cf: the bidi
//   embeddings, overrides and isolates, the zero-width characters and direction marks, the
//   byte-order mark, the soft hyphen…), which can break a line, reorder or hide text: as \uXXXX
//   (\UXXXXXXXX above U+FFFF).
std::string ForMessage(std::string_view text, std::size_t maxBytes);

}  // namespace kestrova
