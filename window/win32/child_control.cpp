#include "window/win32/child_control.h"

#include "core/win32/error.h"

namespace kestrova::win32 {

HWND CreateChild(const wchar_t* className, const std::wstring& text, DWORD style, HWND parent,
                 int id, HINSTANCE instance) {
  // With zero size it shows nothing until it is placed. For a child window the menu argument
  // carries the control's identifier.
  const HWND child = ::CreateWindowExW(
      0, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
  if (child == nullptr) win32::ThrowLastError("a control of the window cannot be created");
  return child;
}

}  // namespace kestrova::win32
