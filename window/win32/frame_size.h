#pragma once

// The outer size of frmMain at a DPI, worked out from the layout alone.

namespace kestrova::win32 {

// How far a window's frame reaches beyond its client area on each side, at one DPI.
struct FrameMargins {
  int left;
  int top;
  int right;
  int bottom;
};

struct PixelSize {
  int width;
  int height;

  friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// The client size of the layout, in twips, in pixels at `dpi`, with `margins` (the frame's at
// that DPI) around it. It depends on the DPI alone, never on the size the window had before, so
// a window moved through several DPIs ends at the size it would have had there from the start.
PixelSize MainFrameSize(int dpi, const FrameMargins& margins);

}  // namespace kestrova::win32
