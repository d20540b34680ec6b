/*
 * Adds the frame's margins to the client size converted from twips, so the margins must be pixels
 * at the same DPI.
 */
#include "window/win32/frame_size.h"

#include "window/layout.h"

namespace kestrova::win32 {

PixelSize MainFrameSize(int dpi, const FrameMargins& margins) {
  return {
      layout::TwipsToPixels(layout::kMainWindow.clientWidth, dpi) + margins.left + margins.right,
      layout::TwipsToPixels(layout::kMainWindow.clientHeight, dpi) + margins.top + margins.bottom};
}

}  // namespace kestrova::win32
