#pragma once

#include <windows.h>

#include <string>

namespace kestrova::win32 {

// A visible control of `parent`, of the window class `className`, with the identifier `id`.
// Placed later. Throws if the window system refuses.
HWND CreateChild(const wchar_t* className, const std::wstring& text, DWORD style, HWND parent,
                 int id, HINSTANCE instance);

}  // namespace kestrova::win32
