#pragma once

#include <span>
#include <string>

#include "core/platform.h"

namespace kestrova {

// Hints that a failure message adds after its reason where the cause is plain; "" where it is
// not. They explain a read that has already failed and change nothing about the failure.

// Why a status file cannot be opened: the status folder as Path.txt gives it ends in a blank.
std::string BlankAtEndHint(const EncodedText& statusFolder);

// Why a status file is not found, told from the status folder as Path.txt gives it and the
// file's path: an empty folder (the working folder was searched), a folder that ends in a blank,
// a file that is a broken link, a first field that ended at a comma of a folder's path, a folder
// that names the status file itself, holds "~" or a variable, is a Windows path on a system
// whose separator is "/", has a part in another case, lacks its final separator, does not
// exist, holds the file in another case, is the platform's data folder, whose MQL4 files folder
// is the one, or is a files folder whose platform's Common files folder holds the file. Asks
// the file system through the platform.
std::string MissingStatusFileHint(const Platform& platform, const EncodedText& statusFolder,
                                  const EncodedText& statusFile);

// Why Path.txt is not found in any of `folders`: one of them is Path.txt itself (a FOLDER given
// as the file), or holds Path.txt.txt (as Notepad saves it where extensions are hidden) or,
// where the separator is "/" (and names tell case apart), the name in another case, such as
// path.txt.
std::string MissingPathFileHint(const Platform& platform, std::span<const EncodedText> folders);

// Why the check tool's FOLDER holds no Path.txt: it is the status folder itself.
std::string StatusFolderGivenHint(const Platform& platform, const EncodedText& folder);

// Why a file ends before a field: the fields read so far hold another separator.
std::string SeparatorHint(std::span<const std::string> fieldsRead);

// Why a signal is out of range: it is the platform's EMPTY_VALUE.
std::string OutOfRangeHint(double signal);

}  // namespace kestrova
