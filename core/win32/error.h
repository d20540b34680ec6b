#pragma once

// Failures of Windows calls, in the system's own words.

#include <string>

namespace kestrova::win32 {

// The system's text for an error code, in the user's language, as UTF-8, without the final
// full stop. (The std::system_error texts of the C++ runtime come in the ANSI code page.)
std::string SystemReason(unsigned long error);

// Throws a std::runtime_error "`what`: <reason>" for the calling thread's last error.
[[noreturn]] void ThrowLastError(const std::string& what);

}  // namespace kestrova::win32
