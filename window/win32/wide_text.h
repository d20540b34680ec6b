#pragma once

#include <string>
#include <string_view>

namespace kestrova::win32 {

// The texts of the core and of the layout are UTF-8; Win32 takes UTF-16.
std::wstring WideFromUtf8(std::string_view utf8);

}  // namespace kestrova::win32
