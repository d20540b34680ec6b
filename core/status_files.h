#pragma once

#include "core/pair_code.h"
#include "core/platform.h"
#include "core/status_record.h"

namespace kestrova {

// Each operation opens its file, reads what it needs, and closes the file before returning.
// Failures are thrown as StatusFileError.

// The first field of Path.txt in the program's folder, exactly as read.
EncodedText ReadStatusFolder(const Platform& platform);

// Whether the first field of the pair's status file holds anything but spaces.
bool IsStatusReady(const Platform& platform, const EncodedText& statusFolder, PairCode code);

// The five fields of the pair's status file, converted.
StatusRecord ReadStatusRecord(const Platform& platform, const EncodedText& statusFolder,
                              PairCode code, const RegionalSeparators& separators);

// "Status" + code + "USD.csv".
std::string StatusFileName(PairCode code);

}  // namespace kestrova
