#pragma once

#include <cstdint>
#include <string>

namespace kestrova {

// A 24-bit colour stored as 0x00BBGGRR (blue in the high byte, red in the low byte).
using LightColour = std::uint32_t;

// Which signal gives which colour is the monitor cycle's: SignalColour and CombinedLight
// (core/monitor_cycle.h); every light's first colour is kInitialLightColour (core/monitor_view.h).
inline constexpr LightColour kRed = 0x0000FF;
inline constexpr LightColour kGreen = 0x00FF00;
inline constexpr LightColour kLightYellow = 0xC0FFFF;

constexpr int RedOf(LightColour colour) {
  return static_cast<int>(colour & 0xFF);
}
constexpr int GreenOf(LightColour colour) {
  return static_cast<int>((colour >> 8) & 0xFF);
}
constexpr int BlueOf(LightColour colour) {
  return static_cast<int>((colour >> 16) & 0xFF);
}

// "red", "green" or "light-yellow"; any other colour as "#rrggbb".
std::string ColourName(LightColour colour);

}  // namespace kestrova
