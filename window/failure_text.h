#pragma once

#include <string>
#include <string_view>

namespace kestrova {

// The caption of the failure message box, in both windows.
inline constexpr const char* kFailureCaption = "Kestrova";

// The failure message box's text: the failure, then after an empty line the sentence that tells
// the trader the monitor is ending.
inline std::string FailureText(std::string_view message) {
  return std::string(message) + "\n\nKestrova ends now.";
}

}  // namespace kestrova
