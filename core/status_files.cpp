#include "core/status_files.h"

#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/field_reader.h"
#include "core/message_text.h"
#include "core/number_conversion.h"
#include "core/status_file_error.h"

namespace kestrova {
namespace {

constexpr std::string_view kPathFileName = "Path.txt";
constexpr std::array<std::string_view, 1> kPathFields{"status folder"};
// Enough of a field to recognise it; a field may be megabytes long.
constexpr std::size_t kLongestFieldShown = 100;
constexpr std::array<std::string_view, 5> kRecordFields{"M signal", "A signal", "V5 signal",
                                                        "V3 signal", "profit"};

struct FieldsRead {
  std::string path;  // for messages
  TextEncoding encoding = TextEncoding::Narrow;
  std::vector<std::string> values;
};

// Opens the file, reads one field for each name, and closes the file.
FieldsRead ReadFields(const Platform& platform, const EncodedText& path,
                      std::span<const std::string_view> names) {
  const std::unique_ptr<InputFile> file = platform.OpenForReading(path);
  FieldReader reader(*file);
  FieldsRead read{file->DisplayPath(), reader.Encoding(), {}};
  for (std::size_t i = 0; i < names.size(); ++i) {
    std::optional<std::string> field = reader.NextField();
    if (!field) {
      throw StatusFileError(read.path, "the file ended before field " + std::to_string(i + 1) +
                                           " (" + std::string(names[i]) + ")");
    }
    read.values.push_back(std::move(*field));
  }
  return read;
}

EncodedText StatusFilePath(const EncodedText& statusFolder, PairCode code) {
  return {statusFolder.bytes + std::string(PairOf(code).statusFileName), statusFolder.encoding};
}

std::string FieldLabel(std::size_t index) {
  return "field " + std::to_string(index + 1) + " (" + std::string(kRecordFields[index]) + ")";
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
  const std::optional<Signal> signal = RoundToSignal(ToNumber(platform, read, index, separators));
  if (!signal) throw StatusFileError(read.path, OutOfRange(platform, read, index));
  return *signal;
}

double ToProfit(const Platform& platform, const FieldsRead& read, std::size_t index,
                const RegionalSeparators& separators) {
  const double profit = ToNumber(platform, read, index, separators);
  if (!std::isfinite(profit)) throw StatusFileError(read.path, OutOfRange(platform, read, index));
  return profit;
}

}  // namespace

EncodedText PathFileIn(const Platform& platform, const EncodedText& folder) {
  return {folder.bytes + platform.PathSeparator() + std::string(kPathFileName), folder.encoding};
}

PathFileRead ReadPathFile(const Platform& platform) {
  const EncodedText beside = PathFileIn(platform, platform.ExecutableFolder());
  const std::optional<EncodedText> configFolder = platform.UserConfigFolder();
  FieldsRead read;
  try {
    read = ReadFields(platform, beside, kPathFields);
  } catch (const FileNotFoundError&) {
    if (!configFolder) throw;
    const EncodedText inConfig = PathFileIn(platform, *configFolder);
    try {
      read = ReadFields(platform, inConfig, kPathFields);
    } catch (const FileNotFoundError&) {
      throw StatusFileError(
          beside.bytes,
          "file not found, nor " + ForMessage(inConfig.bytes, StatusFileError::kLongestPathShown));
    }
  }
  return {std::move(read.path), {std::move(read.values[0]), read.encoding}};
}

EncodedText ReadStatusFolder(const Platform& platform) {
  return ReadPathFile(platform).statusFolder;
}

bool IsStatusReady(const Platform& platform, const EncodedText& statusFolder, PairCode code) {
  const FieldsRead read =
      ReadFields(platform, StatusFilePath(statusFolder, code), std::span(kRecordFields).first(1));
  return read.values[0].find_first_not_of(' ') != std::string::npos;
}

StatusRecord ReadStatusRecord(const Platform& platform, const EncodedText& statusFolder,
                              PairCode code, const RegionalSeparators& separators) {
  const FieldsRead read = ReadFields(platform, StatusFilePath(statusFolder, code), kRecordFields);
  StatusRecord record;
  record.m = ToSignal(platform, read, 0, separators);
  record.a = ToSignal(platform, read, 1, separators);
  record.v5 = ToSignal(platform, read, 2, separators);
  record.v3 = ToSignal(platform, read, 3, separators);
  record.profit = ToProfit(platform, read, 4, separators);
  return record;
}

}  // namespace kestrova
