#pragma once

// Paths of any length: Windows opens a path longer than MAX_PATH (260) only in its long form.

#include <string>
#include <string_view>

namespace kestrova::win32 {

// The long form of a full path: "\\?\C:\..." for a drive path, "\\?\UNC\server\share\..." for
// "\\server\share\..."; a path already in that form, or a device path ("\\.\..."), unchanged.
std::wstring LongPathForm(std::wstring_view fullPath);

// `path` made full against the working folder, then in its long form; throws a
// StatusFileError if it cannot be made full. The long form skips the
// system's clean-up of a path, so the full path is made first: separators, "." and "..".
std::wstring LongFullPath(const std::wstring& path);

}  // namespace kestrova::win32
