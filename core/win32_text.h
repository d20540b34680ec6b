#pragma once

// Text between the monitor's UTF-8 and the wide characters of Windows.

#include <string>

#include "core/platform.h"

namespace kestrova::win32 {

// Narrow text is read as UTF-8 when it is valid UTF-8 (Notepad saves UTF-8 without a mark),
// and in the ANSI code page otherwise; pure ASCII reads the same either way.
std::wstring WideFromText(const EncodedText& text);
std::string Utf8FromWide(const std::wstring& wide);

}  // namespace kestrova::win32
