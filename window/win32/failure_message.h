#pragma once

#include <windows.h>

#include <string>

namespace kestrova::win32 {

// The error message that ends the program: modal, above every other window, owned by `owner`
// (nullptr while the monitor window has not been shown). Returns once it is dismissed.
void ShowFailureMessage(HWND owner, const std::string& message);

}  // namespace kestrova::win32
