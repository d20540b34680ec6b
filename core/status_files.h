#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/pair_code.h"
#include "core/platform.h"
#include "core/status_paths.h"
#include "core/status_record.h"
#include "core/write_time.h"

namespace kestrova {

// Each operation opens its file, reads what it needs, and closes the file before returning.
// Failures are thrown as a StatusFileError, which a writer at work can cause, or as a
// LastingFileError: a file that does not give its fields within its first 64 KiB.

// Path.txt as read: the file's full path (for messages) and its first field, exactly as read.
struct PathFileRead {
  std::string path;
  EncodedText statusFolder;
};

// Reads Path.txt beside the program or, only when there is none there, the one in the user's
// config folder. When neither is there, the failure names both places.
PathFileRead ReadPathFile(const Platform& platform);

// "field 1 (M signal)": a field of the status record, by its index, as messages name it.
std::string RecordFieldLabel(std::size_t index);

// A writer that rewrites a status file in place empties it first, and one that never pauses
// keeps it empty most of the time. So a read of a status file that finds no first field (the
// file empty, or ended before its first field began) reads it again at once, until a read gives
// one: for kEmptyRereadTime after the first such read, long enough for a writer that the
// machine's load held off the processor to come back to it, and at least kFewestEmptyRereads
// times, so that a reader held off meanwhile still reads again after it, but for no longer than
// kLongestEmptyRereadTime (a slow file system) and at most kMostEmptyRereads times; only then does
// it fail. Every other failure fails the read at once, and the monitor cycle's tries go on as for
// any failure.
inline constexpr std::chrono::milliseconds kEmptyRereadTime{20};
inline constexpr int kFewestEmptyRereads = 10;
inline constexpr std::chrono::milliseconds kLongestEmptyRereadTime{100};
inline constexpr int kMostEmptyRereads = 1000;

// What a read of a status file found, and the file's last-write time and size where the system
// gives them.
struct ReadyTest {
  bool ready = false;
  FileStamp stamp;
};
struct RecordRead {
  StatusRecord record;
  FileStamp stamp;
};

// Whether the first field of the pair's status file holds anything but spaces.
ReadyTest IsStatusReady(const Platform& platform, const EncodedText& statusFolder, PairCode code);

// The five fields of the pair's status file, converted.
RecordRead ReadStatusRecord(const Platform& platform, const EncodedText& statusFolder,
                            PairCode code, const RegionalSeparators& separators);

}  // namespace kestrova
