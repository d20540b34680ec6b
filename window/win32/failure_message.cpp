/*
 * Shows a UTF-8 message with a closing line added, and leaves ending the program to the caller.
 */
#include "window/win32/failure_message.h"

#include "core/win32_text.h"

namespace kestrova::win32 {

void ShowFailureMessage(HWND owner, const std::string& message) {
  const std::wstring text = WideFromUtf8(message) + L"\n\nKestrova ends now.";
  ::MessageBoxW(owner, text.c_str(), L"Kestrova", MB_OK | MB_ICONERROR | MB_TOPMOST);
}

}  // namespace kestrova::win32
