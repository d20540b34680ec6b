#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kestrova {

// `text` as it may stand in a failure message: control characters written as \xNN, one escape
// for each of their bytes, and a text longer than `maxBytes` cut there and followed by "..."
// and its length. The control characters are the C0 ones and DEL (a NUL above all, which would
// end the message) and the C1 ones, U+0080 to U+009F (U+009B starts a terminal's control
// sequence): in UTF-8 the bytes C2 80 to C2 9F, and in text that is not UTF-8 (an 8-bit
// character set such as Latin-1) the single bytes 80 to 9F.
std::string ForMessage(std::string_view text, std::size_t maxBytes);

}  // namespace kestrova
