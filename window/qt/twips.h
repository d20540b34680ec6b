#pragma once

#include <QRect>

#include "window/layout.h"

namespace kestrova::qt {

// Qt lays out in device-independent pixels, 96 to the inch; high-DPI screens scale them.
inline constexpr int kDipsPerInch = 96;

inline int TwipsToDips(int twips) {
  return layout::TwipsToPixels(twips, kDipsPerInch);
}
inline double TwipsToDipsExact(int twips) {
  return twips * static_cast<double>(kDipsPerInch) / layout::kTwipsPerInch;
}

inline QRect ToDips(const layout::TwipRect& box) {
  return {TwipsToDips(box.left), TwipsToDips(box.top), TwipsToDips(box.width),
          TwipsToDips(box.height)};
}

}  // namespace kestrova::qt
