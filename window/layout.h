#pragma once

// The look of the monitor window, for every window system: each control with its kind, box,
// text and alignment, in twips (1440 to the inch, 15 to a pixel at 96 dots per inch).
// Change the window's look here; the Qt and Win32 windows both build from these tables.
//
// The names (frmMain, Frame1, Label11, shEURUSD, tmrCheckStatus, ...) are the window's control
// names, numbered as they stand: the numbers have gaps (there is no Frame2, Label5 or Label7 to
// Label10), and each control is found by its name here, in both windows and in the tests.
//
// A pair's name and status file come from the pair table (core/pair_code.h); each pair there
// has a group here, in the same order. The letters on the lights are the monitor's
// (kLightLetters, core/monitor_view.h), which the check tool prints too.

#include <array>
#include <chrono>
#include <cstddef>
#include <string_view>

#include "core/light_colour.h"
#include "core/monitor_cycle.h"
#include "core/monitor_view.h"
#include "core/pair_code.h"
#include "core/pair_mark.h"

namespace kestrova::layout {

inline constexpr int kTwipsPerInch = 1440;

// A box within its container: the client area, or a group box for the controls inside one.
struct TwipRect {
  int left;
  int top;
  int width;
  int height;
};

enum class Alignment { Left, Centre };
enum class LightShape { Circle, RoundedSquare };

struct WindowRow {
  std::string_view name;
  std::string_view caption;
  int clientWidth;
  int clientHeight;
};

struct LabelRow {
  std::string_view name;
  std::string_view text;
  TwipRect box;
  Alignment alignment;
};

// A light is drawn centred in its box, as wide as the box's smaller side.
struct LightBox {
  LightShape shape;
  TwipRect box;
};

// A pair's group box, captioned with the pair's name.
struct PairGroupRow {
  PairCode pair;
  std::string_view name;       // the group box
  std::string_view lightName;  // the array of lights, by index
  TwipRect box;
  std::array<LightBox, kLightsPerPair> lights;   // by index: M, A, V5, V3, T
  std::array<LabelRow, kLightsPerPair> letters;  // over the light of the same index
};

struct TimerRow {
  std::string_view name;
  std::chrono::milliseconds interval;
  bool enabledAtCreation;
};

// A light's first colour is the monitor's (kInitialLightColour), not a matter of look.
struct Look {
  int letterPointSize;     // letters, group captions and the profit line
  int roundedCornerTwips;  // corner radius of the rounded-square light
  int lightOutlineTwips;   // thin outline around every light, in kColours.lightOutline
  // A profit line too wide for its box is drawn smaller, down to this size, and beyond it cut
  // short with an ellipsis (FitText, window/text_fit.h); never cut off at the box's edges.
  int profitFloorPointSize;
  // Pixels kept clear at each end of the profit line's box, for glyphs whose ink reaches past
  // their advance: the text is fitted to the box less these.
  int profitInkMarginPixels;
};

inline constexpr WindowRow kMainWindow{"frmMain", "MT4 - Kestrova", 5250, 1230};

inline constexpr LabelRow kProfitLabel{
    "lblProfit", "Profit:  N/A", {1560, 120, 1875, 195}, Alignment::Centre};

// By the pair's index in kPairs.
inline constexpr std::array<PairGroupRow, kPairs.size()> kPairGroups{{
    {PairCode::EUR,
     "Frame1",
     "shEURUSD",
     {120, 360, 2535, 735},
     {{{LightShape::Circle, {120, 240, 375, 375}},
       {LightShape::Circle, {600, 240, 375, 375}},
       {LightShape::Circle, {960, 240, 495, 375}},
       {LightShape::Circle, {1440, 240, 495, 375}},
       {LightShape::RoundedSquare, {1920, 240, 495, 375}}}},
     {{{"Label11", kLightLetters[0], {240, 330, 135, 195}, Alignment::Left},
       {"Label14", kLightLetters[1], {735, 330, 105, 195}, Alignment::Left},
       {"Label12", kLightLetters[2], {1110, 330, 195, 195}, Alignment::Left},
       {"Label13", kLightLetters[3], {1590, 330, 195, 195}, Alignment::Left},
       {"Label15", kLightLetters[4], {2115, 330, 105, 195}, Alignment::Left}}}},
    {PairCode::GBP,
     "Frame3",
     "shGBPUSD",
     {2640, 360, 2535, 735},
     {{{LightShape::Circle, {60, 240, 495, 375}},
       {LightShape::Circle, {480, 240, 495, 375}},
       {LightShape::Circle, {960, 240, 495, 375}},
       {LightShape::Circle, {1440, 240, 495, 375}},
       {LightShape::RoundedSquare, {1920, 240, 495, 375}}}},
     {{{"Label1", kLightLetters[0], {240, 330, 135, 195}, Alignment::Left},
       {"Label2", kLightLetters[1], {675, 330, 105, 195}, Alignment::Left},
       {"Label3", kLightLetters[2], {1110, 330, 195, 195}, Alignment::Left},
       {"Label4", kLightLetters[3], {1590, 330, 195, 195}, Alignment::Left},
       {"Label6", kLightLetters[4], {2100, 330, 135, 195}, Alignment::Centre}}}},
}};

inline constexpr TimerRow kCheckStatusTimer{"tmrCheckStatus", kPollInterval, false};
inline constexpr TimerRow kOnTopTimer{"tmrOnTop", std::chrono::milliseconds(100), true};

inline constexpr Look kLook{
    .letterPointSize = 8,
    .roundedCornerTwips = 75,
    .lightOutlineTwips = 15,
    .profitFloorPointSize = 6,
    .profitInkMarginPixels = 1,
};

// Every colour the window draws with, but the lights' fills (core/light_colour.h) and the
// window system's own (frame, group boxes, captions, the profit line). The lights' fills are
// fixed, so the letters over them are too, whatever the desktop's colours.
struct Colours {
  LightColour lightOutline;
  LightColour letter;
  LightColour mark;  // the hatch over a stale or faulty pair's lights (kConditionHatch)
};
inline constexpr Colours kColours{.lightOutline = 0x000000, .letter = 0x000000, .mark = 0x000000};

// How a pair's lights are drawn over their fill, by its condition: a waiting or live pair
// plain, a stale one hatched with diagonal lines, a faulty one cross-hatched, each in
// kColours.mark. Most of each light keeps its colour, so the last known state still reads,
// marked as old.
enum class Hatch { None, Diagonal, Cross };
inline constexpr std::array<Hatch, 4> kConditionHatch{Hatch::None, Hatch::None, Hatch::Diagonal,
                                                      Hatch::Cross};
static_assert(kConditionHatch[static_cast<std::size_t>(PairCondition::Waiting)] == Hatch::None &&
                  kConditionHatch[static_cast<std::size_t>(PairCondition::Live)] == Hatch::None &&
                  kConditionHatch[static_cast<std::size_t>(PairCondition::Faulty)] == Hatch::Cross,
              "one hatch a condition, in PairCondition's order");

constexpr Hatch HatchOf(PairCondition condition) {
  return kConditionHatch[static_cast<std::size_t>(condition)];
}

// The group of a pair.
constexpr const PairGroupRow& PairGroup(PairCode pair) {
  return kPairGroups[PairIndex(pair)];
}

static_assert(
    [] {
      for (std::size_t row = 0; row < kPairGroups.size(); ++row) {
        if (kPairGroups[row].pair != kPairs[row].code) return false;
      }
      return true;
    }(),
    "each pair's group is at the pair's index in kPairs");

// Twips to pixels at `dotsPerInch`, rounded to the nearest pixel.
constexpr int TwipsToPixels(int twips, int dotsPerInch) {
  return (twips * dotsPerInch + kTwipsPerInch / 2) / kTwipsPerInch;
}

}  // namespace kestrova::layout
