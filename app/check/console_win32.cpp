// The check tool's entry point and standard streams on Windows. The arguments arrive as UTF-16
// and are taken on as UTF-8, whatever the ANSI code page. A standard stream that is a console
// gets its text as UTF-16 characters, which the console shows whatever its code page; a pipe or
// a file gets the UTF-8 bytes, with CR LF line ends, as the C runtime writes them.

#include <windows.h>

#include "app/check/console.h"
#include "core/win32/error.h"
#include "core/win32/system_dll.h"
#include "core/win32/text.h"

namespace kestrova::check {
namespace {

// The text for the console, with each line end as CR LF.
std::wstring ConsoleText(std::string_view utf8) {
  std::wstring text;
  for (wchar_t character : win32::WideFromUtf8(utf8)) {
    if (character == L'\n') text += L'\r';
    text += character;
  }
  return text;
}

std::optional<std::string> WriteToConsole(HANDLE console, std::string_view utf8) {
  const std::wstring text = ConsoleText(utf8);
  std::size_t done = 0;
  while (done < text.size()) {
    DWORD written = 0;
    if (!::WriteConsoleW(console, text.data() + done, static_cast<DWORD>(text.size() - done),
                         &written, nullptr) ||
        written == 0) {
      return win32::SystemReason(::GetLastError());
    }
    done += written;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> WriteText(Stream stream, std::string_view utf8) {
  const bool output = stream == Stream::Output;
  const HANDLE handle = ::GetStdHandle(output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
  DWORD mode = 0;
  if (handle != nullptr && handle != INVALID_HANDLE_VALUE && ::GetConsoleMode(handle, &mode)) {
    return WriteToConsole(handle, utf8);
  }
  return WriteBytes(output ? stdout : stderr, utf8);
}

}  // namespace kestrova::check

int wmain(int argc, wchar_t** argv) {
  kestrova::win32::KeepDllSearchToSystem();
  std::vector<std::string> arguments;
  for (int index = 1; index < argc; ++index) {
    arguments.push_back(kestrova::win32::Utf8FromWide(argv[index]));
  }
  return kestrova::check::CheckMain({std::move(arguments), kestrova::TextEncoding::Utf8, true});
}
