#pragma once

// Text between the monitor's UTF-8 and the wide characters of Windows.

#include <string>
#include <string_view>

#include "core/platform.h"

namespace kestrova::win32 {

// The texts of the core and of the layout are UTF-8; Win32 takes UTF-16.
std::wstring WideFromUtf8(std::string_view utf8);
std::string Utf8FromWide(std::wstring_view wide);

// Narrow text is read as UTF-8 when it is valid UTF-8 (Notepad saves UTF-8 without a mark),
// and in the ANSI code page otherwise; pure ASCII reads the same either way.
std::wstring WideFromText(const EncodedText& text);

}  // namespace kestrova::win32
