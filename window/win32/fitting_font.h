#pragma once

#include <windows.h>

#include <string_view>

namespace kestrova::win32 {

// `font` at the largest character height, from its own down to `floorHeight` pixels, in which
// `text` is at most `width` pixels wide on `dc`; at `floorHeight` when it is wider at every one.
LOGFONTW FittingFont(HDC dc, const LOGFONTW& font, int floorHeight, std::wstring_view text,
                     int width);

}  // namespace kestrova::win32
