#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kestrova {

// `text` as it may stand in a failure message: control characters (a NUL above all, which
// would end the message) written as \xNN, and a text longer than `maxBytes` cut there and
// followed by "..." and its length.
std::string ForMessage(std::string_view text, std::size_t maxBytes);

}  // namespace kestrova
