#pragma once

#include <string_view>

#include "core/pair_code.h"
#include "core/platform.h"

// Where the monitor's files are: Path.txt in a folder, and a file in the status folder.

namespace kestrova {

inline constexpr std::string_view kPathFileName = "Path.txt";

// The file of that name in the status folder: the folder as Path.txt gives it, followed
// directly by the name, with no separator added.
EncodedText InStatusFolder(const EncodedText& statusFolder, std::string_view name);

// The pair's status file in the status folder.
EncodedText StatusFilePath(const EncodedText& statusFolder, PairCode code);

// The file of that name in the folder, which may end with its separator.
EncodedText FileIn(const Platform& platform, const EncodedText& folder, std::string_view name);

// Path.txt in the given folder.
EncodedText PathFileIn(const Platform& platform, const EncodedText& folder);

}  // namespace kestrova
