#include "core/status_files.h"

#include <array>
#include <chrono>
#include <cmath>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/field_reader.h"
#include "core/message_text.h"
#include "core/number_conversion.h"
#include "core/setup_hints.h"
#include "core/status_file_error.h"
#include "core/status_paths.h"
#include "core/text_source.h"

namespace kestrova {
namespace {

constexpr std::array<std::string_view, 1> kPathFields{"status folder"};
// Enough of a field to recognise it; a field may be megabytes long.
constexpr std::size_t kLongestFieldShown = 100;
// A status file's fields, as messages name them: the signals of the first four lights, in the
// order of kLightLetters, then the profit. The fifth light, T, is combined from three of them
// and has no field, so the two lists part at their last entry.
constexpr std::array<std::string_view, 5> kRecordFields{"M signal", "A signal", "V5 signal",
                                                        "V3 signal", "profit"};

// The file held no first field: a moment between a writer's emptying and its write.
class EndedBeforeFirstField final : public StatusFileError {
 public:
  using StatusFileError::StatusFileError;
};

struct FieldsRead {
  std::string path;  // for messages
  TextEncoding encoding = TextEncoding::Narrow;
  std::vector<std::string> values;
  FileStamp stamp;
};

// Positions count from 0 in code and from 1 in messages: index 4 of kRecordFields gives "field 5
// (profit)".
std::string FieldLabel(std::span<const std::string_view> names, std::size_t index) {
  return "field " + std::to_string(index + 1) + " (" + std::string(names[index]) + ")";
}

std::string FieldLabel(std::size_t index) {
  return FieldLabel(kRecordFields, index);
}

// Reads one field of the open file for each name. Its caller closes the file.
FieldsRead ReadFields(InputFile& file, std::span<const std::string_view> names) {
  FieldReader reader(file);
  FieldsRead read{file.DisplayPath(), reader.Encoding(), {}, {}};
  for (std::size_t i = 0; i < names.size(); ++i) {
    std::optional<std::string> field = reader.NextField();
    if (!field && reader.PassedLimit()) {
      throw LastingFileError(read.path, "is longer than " +
                                            std::to_string(TextSource::kReadLimit / 1024) +
                                            " KiB before " + FieldLabel(names, i));
    }
    if (!field) {
      const std::string reason = "the file ended before " + FieldLabel(names, i);
      if (i == 0) throw EndedBeforeFirstField(read.path, reason);
      throw StatusFileError(read.path, reason, SeparatorHint(read.values));
    }
    read.values.push_back(std::move(*field));
  }
  read.stamp = file.Stamp();
  return read;
}

// The pair's status file, open. When it cannot be opened, the failure says what in the status
// folder explains it, if anything.
std::unique_ptr<InputFile> OpenStatusFile(const Platform& platform, const EncodedText& statusFolder,
                                          PairCode code) {
  const EncodedText path = StatusFilePath(statusFolder, code);
  try {
    return platform.OpenForReading(path);
  } catch (const FileNotFoundError& missing) {
    // FileNotFoundError derives from StatusFileError, so its handler has to come first. With a
    // hint, a new exception of the same type and path is thrown; without one, the bare throw
    // passes on the original.
    const std::string hint = MissingStatusFileHint(platform, statusFolder, path);
    if (hint.empty()) throw;
    throw FileNotFoundError(missing.Path(), hint);
  } catch (const StatusFileError& unopened) {
    // Such as the name that Windows refuses for the tab in it.
    const std::string hint = BlankAtEndHint(statusFolder);
    if (hint.empty()) throw;
    throw StatusFileError(unopened.Path(), unopened.Reason(), hint);
  }
}

// The fields of the pair's status file, read again at once while it holds no first field.
FieldsRead ReadStatusFields(const Platform& platform, const EncodedText& statusFolder,
                            PairCode code, std::span<const std::string_view> names) {
  std::optional<std::chrono::steady_clock::time_point> firstEmpty;
  for (int rereads = 0;; ++rereads) {
    try {
      return ReadFields(*OpenStatusFile(platform, statusFolder, code), names);
    } catch (const EndedBeforeFirstField&) {
      const auto now = platform.Now();
      if (!firstEmpty) firstEmpty = now;
      const auto rereading = now - *firstEmpty;
      if ((rereads >= kFewestEmptyRereads && rereading >= kEmptyRereadTime) ||
          rereading >= kLongestEmptyRereadTime || rereads == kMostEmptyRereads) {
        throw;
      }
    }
  }
}

// A field as it stands in a message: in UTF-8 whatever the file's encoding, and cut short.
std::string FieldForMessage(const Platform& platform, const FieldsRead& read, std::size_t index) {
  return ForMessage(platform.TextForMessage({read.values[index], read.encoding}),
                    kLongestFieldShown);
}

double ToNumber(const Platform& platform, const FieldsRead& read, std::size_t index,
                const RegionalSeparators& separators) {
  const std::optional<double> number = ParseNumber(read.values[index], separators.decimal);
  if (!number)
    throw StatusFileError(read.path, FieldLabel(index) + " is not a number: \"" +
                                         FieldForMessage(platform, read, index) + "\"");
  return *number;
}

std::string OutOfRange(const Platform& platform, const FieldsRead& read, std::size_t index) {
  return FieldLabel(index) + " is out of range: " + FieldForMessage(platform, read, index);
}

Signal ToSignal(const Platform& platform, const FieldsRead& read, std::size_t index,
                const RegionalSeparators& separators) {
  const double number = ToNumber(platform, read, index, separators);
  const std::optional<Signal> signal = RoundToSignal(number);
  if (!signal) {
    throw StatusFileError(read.path, OutOfRange(platform, read, index), OutOfRangeHint(number));
  }
  return *signal;
}

// A profit has no narrower range than a finite double; infinity and NaN are refused.
double ToProfit(const Platform& platform, const FieldsRead& read, std::size_t index,
                const RegionalSeparators& separators) {
  const double profit = ToNumber(platform, read, index, separators);
  if (!std::isfinite(profit)) throw StatusFileError(read.path, OutOfRange(platform, read, index));
  return profit;
}

}  // namespace

std::string RecordFieldLabel(std::size_t index) {
  return FieldLabel(index);
}

PathFileRead ReadPathFile(const Platform& platform) {
  const EncodedText executableFolder = platform.ExecutableFolder();
  const EncodedText beside = PathFileIn(platform, executableFolder);
  const std::optional<EncodedText> configFolder = platform.UserConfigFolder();
  FieldsRead read;
  try {
    // Only a missing file leads on to the config folder. A Path.txt here that opens but lacks its
    // field throws an error this handler does not catch, so the other copy is not used in its
    // place.
    read = ReadFields(*platform.OpenForReading(beside), kPathFields);
  } catch (const FileNotFoundError& missing) {
    if (!configFolder) {
      const std::string hint = MissingPathFileHint(platform, std::span(&executableFolder, 1));
      if (hint.empty()) throw;
      throw FileNotFoundError(missing.Path(), hint);
    }
    const EncodedText inConfig = PathFileIn(platform, *configFolder);
    try {
      read = ReadFields(*platform.OpenForReading(inConfig), kPathFields);
    } catch (const FileNotFoundError&) {
      const EncodedText bothFolders[] = {executableFolder, *configFolder};
      // FileNotFoundError has a fixed reason, so its base type is thrown to name the second place
      // too; a handler for FileNotFoundError does not see this case.
      throw StatusFileError(
          beside.bytes,
          "file not found, nor " + ForMessage(inConfig.bytes, FileError::kLongestPathShown),
          MissingPathFileHint(platform, bothFolders));
    }
  }
  return {std::move(read.path), {std::move(read.values[0]), read.encoding}};
}

ReadyTest IsStatusReady(const Platform& platform, const EncodedText& statusFolder, PairCode code) {
  const FieldsRead read =
      ReadStatusFields(platform, statusFolder, code, std::span(kRecordFields).first(1));
  return {read.values[0].find_first_not_of(' ') != std::string::npos, read.stamp};
}

RecordRead ReadStatusRecord(const Platform& platform, const EncodedText& statusFolder,
                            PairCode code, const RegionalSeparators& separators) {
  const FieldsRead read = ReadStatusFields(platform, statusFolder, code, kRecordFields);
  StatusRecord record;
  record.m = ToSignal(platform, read, 0, separators);
  record.a = ToSignal(platform, read, 1, separators);
  record.v5 = ToSignal(platform, read, 2, separators);
  record.v3 = ToSignal(platform, read, 3, separators);
  record.profit = ToProfit(platform, read, 4, separators);
  return {record, read.stamp};
}

}  // namespace kestrova
