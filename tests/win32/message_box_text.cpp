// Prints the text of the message box captioned CAPTION, in UTF-8, as another process reads it
// from the box's own text control. Exit status 1 when there is no such box. Test-only; never
// installed.
//   message_box_text CAPTION
#include <windows.h>

#include <cstdio>
#include <string>

#include "core/win32/text.h"

namespace {

// The control that holds a message box's text, in every Windows and in Wine.
constexpr int kMessageTextId = 0xFFFF;

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fputs("usage: message_box_text CAPTION\n", stderr);
    return 2;
  }
  const HWND box = ::FindWindowW(L"#32770", argv[1]);
  const HWND text = box != nullptr ? ::GetDlgItem(box, kMessageTextId) : nullptr;
  if (text == nullptr) {
    std::fputs("no message box of that caption\n", stderr);
    return 1;
  }
  std::wstring shown(static_cast<std::size_t>(::GetWindowTextLengthW(text)) + 1, L'\0');
  shown.resize(static_cast<std::size_t>(
      ::GetWindowTextW(text, shown.data(), static_cast<int>(shown.size()))));
  const std::string utf8 = kestrova::win32::Utf8FromWide(shown) + "\n";
  return std::fwrite(utf8.data(), 1, utf8.size(), stdout) == utf8.size() && std::fflush(stdout) == 0
             ? 0
             : 1;
}
