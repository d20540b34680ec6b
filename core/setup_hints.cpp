#include "core/setup_hints.h"

#include <string_view>
#include <utility>

#include "core/message_text.h"
#include "core/status_file_error.h"

namespace kestrova {
namespace {

constexpr std::pair<char, std::string_view> kBlankNames[] = {{' ', "a space"}, {'\t', "a tab"}};
constexpr std::pair<char, std::string_view> kOtherSeparatorNames[] = {{';', "semicolons"},
                                                                      {'\t', "tabs"}};

bool EndsWithSeparator(const Platform& platform, const std::string& folder) {
  return folder.back() == '/' || folder.back() == platform.PathSeparator();
}

}  // namespace

std::string BlankAtEndHint(const EncodedText& statusFolder) {
  const std::string& folder = statusFolder.bytes;
  for (const auto& [blank, name] : kBlankNames) {
    if (folder.ends_with(blank)) return "the folder in Path.txt ends in " + std::string(name);
  }
  return "";
}

std::string MissingStatusFileHint(const Platform& platform, const EncodedText& statusFolder) {
  const std::string& folder = statusFolder.bytes;
  if (folder.empty()) return "";
  if (std::string blank = BlankAtEndHint(statusFolder); !blank.empty()) return blank;
  const bool exists = platform.IsFolder(statusFolder);
  if (folder.front() == '~' && !exists) {
    return "\"~\" is not expanded: write the full path in Path.txt";
  }
  if (!EndsWithSeparator(platform, folder)) {
    if (!exists) return "";
    return "the folder in Path.txt must end with \"" + std::string(1, platform.PathSeparator()) +
           "\"";
  }
  if (exists) return "";
  return "the folder " +
         ForMessage(platform.TextForMessage(statusFolder), FileError::kLongestPathShown) +
         " does not exist";
}

std::string SeparatorHint(std::span<const std::string> fieldsRead) {
  for (const auto& [separator, name] : kOtherSeparatorNames) {
    for (const std::string& field : fieldsRead) {
      if (field.find(separator) != std::string::npos) {
        return "the fields must be separated by commas, and this file uses " + std::string(name);
      }
    }
  }
  return "";
}

}  // namespace kestrova
