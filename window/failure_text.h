#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/monitor_view.h"

namespace kestrova {

// The caption of the failure message box, in both windows.
inline constexpr const char* kFailureCaption = "Kestrova";

// The failure message box's text: the failure, then after an empty line the sentence that tells
// the trader the monitor is ending, and for a failure at a poll the option that keeps it going.
inline std::string FailureText(std::string_view message, FailedAt at = FailedAt::StartUp) {
  constexpr std::string_view kEndings[] = {
      "Kestrova ends now.",
      "Kestrova ends now. Started with --keep-going, it marks the pair and keeps watching."};
  std::string text(message);
  return text.append("\n\n").append(kEndings[static_cast<std::size_t>(at)]);
}

}  // namespace kestrova
