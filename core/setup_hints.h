#pragma once

#include <span>
#include <string>

#include "core/platform.h"

namespace kestrova {

// Hints that a failure message adds after its reason where the cause is plain; "" where it is
// not. They explain a read that has already failed and change nothing about the failure.

// Why a status file cannot be opened: the status folder as Path.txt gives it ends in a blank.
std::string BlankAtEndHint(const EncodedText& statusFolder);

// Why a status file is not found, told from the status folder as Path.txt gives it: a folder
// that ends in a blank, starts with "~", lacks its final separator or does not exist. Asks the
// file system through the platform.
std::string MissingStatusFileHint(const Platform& platform, const EncodedText& statusFolder);

// Why a file ends before a field: the fields read so far hold another separator.
std::string SeparatorHint(std::span<const std::string> fieldsRead);

}  // namespace kestrova
