/*
 * Converts UTF-8 text to QString by length, needing no terminating null.
 */
#pragma once

#include <QString>
#include <string_view>

namespace kestrova::qt {

inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace kestrova::qt
