/*
 * Works out which setup mistake lies behind a failed read, first from the text of the path or
 * fields and then, where text is not enough, by probing the file system through the Platform. Each
 * public function runs its tests in a fixed order and returns the text of the first that matches,
 * or an empty string, so a test's place decides which hint wins. Nothing is kept between calls,
 * and the probes only read. Several helpers look at the first or last character of the folder, so
 * they need one that is not empty; MissingStatusFileHint deals with the empty folder before it
 * calls them.
 */
#include "core/setup_hints.h"

#include <cctype>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/message_text.h"
#include "core/pair_code.h"
#include "core/status_file_error.h"
#include "core/status_files.h"

namespace kestrova {
namespace {

constexpr std::pair<char, std::string_view> kBlankNames[] = {{' ', "a space"}, {'\t', "a tab"}};
constexpr std::pair<char, std::string_view> kOtherSeparatorNames[] = {{';', "semicolons"},
                                                                      {'\t', "tabs"}};
constexpr std::string_view kPathFileName = "Path.txt";  // as ReadPathFile reads it
// What Notepad saves for "Path.txt" where the system hides known extensions.
constexpr std::string_view kDoubledPathFileName = "Path.txt.txt";

// A "/" counts on every platform, so "C:/MT4/" passes where the separator is a backslash. back()
// needs a folder that is not empty.
bool EndsWithSeparator(const Platform& platform, const std::string& folder) {
  return folder.back() == '/' || folder.back() == platform.PathSeparator();
}

// A path as it stands in a message.
std::string Shown(const Platform& platform, const EncodedText& path) {
  return ForMessage(platform.TextForMessage(path), FileError::kLongestPathShown);
}

// Puts no separator between the two: the folder must already end in one. The result keeps the
// folder's encoding, so `name` should be plain ASCII.
EncodedText Joined(const EncodedText& folder, std::string_view name) {
  return {folder.bytes + std::string(name), folder.encoding};
}

// Really opens the file instead of asking for its attributes, so a file that exists but cannot be
// read does not count. The handle is dropped, and so closed, at once. Exceptions other than
// FileError pass through to the caller.
bool OpensForReading(const Platform& platform, const EncodedText& path) {
  try {
    platform.OpenForReading(path);
    return true;
  } catch (const FileError&) {
    return false;
  }
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The cast matters: tolower is undefined for a negative char, which a non-ASCII byte can be.
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

bool IsNameCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The first "~" at the start, "$NAME", "${NAME}" or "%NAME%" in the folder, as written: the
// shell's and Windows' forms, which no file system expands.
std::optional<std::string> UnexpandedPart(const std::string& folder) {
  if (folder.front() == '~') return "~";
  // In "/home/$USER/mt4/" the "$" is at 6 and the name runs up to 11, which gives "$USER". A digit
  // cannot start a name, so "$5" is passed over, as are "${" without its "}" and the empty "%%";
  // the scan then goes on with the next character.
  for (std::size_t i = 0; i < folder.size(); ++i) {
    if (folder[i] == '$' && i + 1 < folder.size()) {
      std::size_t end = i + 1;
      if (folder[end] == '{') {
        end = folder.find('}', end);
        if (end != std::string::npos) return folder.substr(i, end + 1 - i);
      } else if (std::isalpha(static_cast<unsigned char>(folder[end])) || folder[end] == '_') {
        while (end < folder.size() && IsNameCharacter(folder[end])) ++end;
        return folder.substr(i, end - i);
      }
    } else if (folder[i] == '%') {
      const std::size_t end = folder.find('%', i + 1);
      if (end != std::string::npos && end > i + 1) return folder.substr(i, end + 1 - i);
    }
  }
  return std::nullopt;
}

// The separator after the colon is required: "C:" and "C:mt4" do not match. InWinePrefix relies on
// this form when it takes the letter and skips two characters.
bool IsWindowsPath(const std::string& folder) {
  return folder.size() >= 3 && std::isalpha(static_cast<unsigned char>(folder[0])) &&
         folder[1] == ':' && (folder[2] == '\\' || folder[2] == '/');
}

// The folder of a Windows path in a Wine prefix, the prefix itself left to the reader.
std::string InWinePrefix(const std::string& windowsPath) {
  std::string path = "<prefix>/drive_";
  path += static_cast<char>(std::tolower(static_cast<unsigned char>(windowsPath[0])));
  // Starts after the drive's colon: "C:\MT4\Files\" becomes "<prefix>/drive_c/MT4/Files/".
  for (char c : windowsPath.substr(2)) path += c == '\\' ? '/' : c;
  return path;
}

// The status file's name, where the folder ends with one.
std::optional<std::string_view> StatusFileNamed(const std::string& folder) {
  for (const PairRow& pair : kPairs) {
    // The size is tested first because the subtraction below would wrap round for a folder shorter
    // than the name.
    if (folder.size() >= pair.statusFileName.size() &&
        EqualIgnoringCase(
            std::string_view(folder).substr(folder.size() - pair.statusFileName.size()),
            pair.statusFileName))
      return pair.statusFileName;
  }
  return std::nullopt;
}

std::string EmptyFolderHint(const Platform& platform) {
  std::string hint =
      "the first line of Path.txt is empty: the files were looked for in the folder the program "
      "was started in";
  if (const std::optional<EncodedText> current = platform.CurrentFolder()) {
    hint += ", " + Shown(platform, *current);
  }
  return hint;
}

// The other names Path.txt may have been given: doubled, and, where names tell case apart,
// every other case of its letters.
std::vector<std::string> MisnamedPathFileNames(const Platform& platform) {
  std::vector<std::string> names{std::string(kDoubledPathFileName)};
  // With another separator, names are taken not to tell case apart, so only the doubled name is
  // left to try.
  if (platform.PathSeparator() != '/') return names;
  std::vector<std::size_t> letters;
  for (std::size_t i = 0; i < kPathFileName.size(); ++i) {
    if (std::isalpha(static_cast<unsigned char>(kPathFileName[i]))) letters.push_back(i);
  }
  // Each bit of `upper` sets the case of one letter. "Path.txt" has 7 letters, so 128 spellings
  // are built: 0 gives "path.txt", and 1 gives "Path.txt" itself, which is left out below. With
  // the doubled name that makes 128 names. Another letter in the file name would double the count.
  for (unsigned upper = 0; upper < (1U << letters.size()); ++upper) {
    std::string name(kPathFileName);
    for (std::size_t bit = 0; bit < letters.size(); ++bit) {
      const auto c = static_cast<unsigned char>(name[letters[bit]]);
      name[letters[bit]] =
          static_cast<char>(((upper >> bit) & 1U) ? std::toupper(c) : std::tolower(c));
    }
    if (name != kPathFileName) names.push_back(std::move(name));
  }
  return names;
}

}  // namespace

// Looks at the last character only; an empty folder matches nothing.
std::string BlankAtEndHint(const EncodedText& statusFolder) {
  const std::string& folder = statusFolder.bytes;
  for (const auto& [blank, name] : kBlankNames) {
    if (folder.ends_with(blank)) return "the folder in Path.txt ends in " + std::string(name);
  }
  return "";
}

std::string MissingStatusFileHint(const Platform& platform, const EncodedText& statusFolder,
                                  const EncodedText& statusFile) {
  const std::string& folder = statusFolder.bytes;
  if (folder.empty()) return EmptyFolderHint(platform);
  if (std::string blank = BlankAtEndHint(statusFolder); !blank.empty()) return blank;
  // The caller has already failed to find the file, so a link at its path must lead nowhere.
  // Called for a file that does open, this would give a false reason.
  if (const std::optional<EncodedText> target = platform.LinkTarget(statusFile)) {
    return "it is a link to " + Shown(platform, *target) + ", which does not exist";
  }
  const std::string separator(1, platform.PathSeparator());
  const bool exists = platform.IsFolder(statusFolder);
  // These tests judge by spelling alone, so they run only when the folder is missing: a real
  // folder with "$" or "%" in its name must not be blamed.
  if (!exists) {
    if (const std::optional<std::string_view> name = StatusFileNamed(folder)) {
      return "Path.txt names the status file itself: write the folder that holds it, " +
             Shown(platform,
                   {folder.substr(0, folder.size() - name->size()), statusFolder.encoding});
    }
    if (const std::optional<std::string> part = UnexpandedPart(folder)) {
      return "\"" + ForMessage(*part, FileError::kLongestPathShown) +
             "\" is not expanded: write the full path in Path.txt";
    }
    if (separator == "/" && IsWindowsPath(folder)) {
      return "this is a Windows path: on Linux write the Wine prefix's folder, " +
             Shown(platform, {InWinePrefix(folder), statusFolder.encoding});
    }
  }
  // Comes before the data folder test because Joined needs the final separator. A missing folder
  // without one gets no hint.
  if (!EndsWithSeparator(platform, folder)) {
    if (!exists) return "";
    return "the folder in Path.txt must end with \"" + separator + "\"";
  }
  if (!exists) return "the folder " + Shown(platform, statusFolder) + " does not exist";
  const EncodedText filesFolder = Joined(statusFolder, "MQL4" + separator + "Files");
  // Relies on the file's path beginning with the folder's exact bytes; substr throws if the path
  // is shorter than the folder.
  const std::string_view fileName = std::string_view(statusFile.bytes).substr(folder.size());
  // The folder alone is not enough: the wanted file must open there too, so that following the
  // hint leads to a file that can be read.
  if (platform.IsFolder(filesFolder) &&
      OpensForReading(platform, FileIn(platform, filesFolder, fileName))) {
    return "this is the platform's data folder: the status files are in its MQL4" + separator +
           "Files" + separator;
  }
  return "";
}

std::string MissingPathFileHint(const Platform& platform, std::span<const EncodedText> folders) {
  const std::vector<std::string> names = MisnamedPathFileNames(platform);
  // Folders are tried in the caller's order, and within each the doubled name comes first. Where
  // the separator is "/", a folder without a match costs 128 attempts to open a file.
  for (const EncodedText& folder : folders) {
    for (const std::string& name : names) {
      const EncodedText path = FileIn(platform, folder, name);
      if (OpensForReading(platform, path)) {
        return "there is " + Shown(platform, path) + ": rename it to Path.txt";
      }
    }
  }
  return "";
}

std::string StatusFolderGivenHint(const Platform& platform, const EncodedText& folder) {
  // A folder whose Path.txt opens is a proper FOLDER, even if status files lie beside it.
  // Otherwise one readable status file is enough for the hint.
  if (OpensForReading(platform, PathFileIn(platform, folder))) return "";
  for (const PairRow& pair : kPairs) {
    if (OpensForReading(platform, FileIn(platform, folder, pair.statusFileName))) {
      return "FOLDER is the folder that holds Path.txt, and this one holds the status files";
    }
  }
  return "";
}

// A line split at commas keeps any other separator inside its fields: "a;b;c" arrives as one
// field. Semicolons are looked for in all the fields before tabs, so they win where both occur.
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
