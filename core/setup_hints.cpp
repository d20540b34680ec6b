#include "core/setup_hints.h"

#include <cctype>
#include <exception>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/field_reader.h"
#include "core/message_text.h"
#include "core/pair_code.h"
#include "core/status_file_error.h"
#include "core/status_paths.h"

namespace kestrova {
namespace {

constexpr std::pair<char, std::string_view> kBlankNames[] = {{' ', "a space"}, {'\t', "a tab"}};
constexpr std::pair<char, std::string_view> kOtherSeparatorNames[] = {{';', "semicolons"},
                                                                      {'\t', "tabs"}};
// What Notepad saves for "Path.txt" where the system hides known extensions.
constexpr std::string_view kDoubledPathFileName = "Path.txt.txt";
// What the platform's indicators give for a bar with no value.
constexpr double kEmptyValue = 2147483647;
// The parts of a data folder's files folder, ".../Terminal/<id>/MQL4/Files/", from the last;
// "" for the data folder's own name. Its platform's Common files folder is beside the data
// folder, ".../Terminal/Common/Files/".
constexpr std::string_view kFilesFolderParts[] = {"Files", "MQL4", "", "Terminal"};
constexpr std::size_t kDataFolderPart = 2;

bool IsSeparator(const Platform& platform, char c) {
  return c == '/' || c == platform.PathSeparator();
}

bool EndsWithSeparator(const Platform& platform, const std::string& folder) {
  return IsSeparator(platform, folder.back());
}

// A path as it stands in a message.
std::string Shown(const Platform& platform, const EncodedText& path) {
  return ForMessage(platform.TextForMessage(path), FileError::kLongestPathShown);
}

// The first line of the Path.txt that ReadPathFile reads, read again, when its first field ended
// at a comma outside quotes: that field and the rest of the line, joined back by the comma.
// Asked only to explain a read that failed; none where the file cannot be read again.
std::optional<EncodedText> PathLineJoinedAtComma(const Platform& platform) {
  try {
    std::vector<EncodedText> places{PathFileIn(platform, platform.ExecutableFolder())};
    if (const std::optional<EncodedText> configFolder = platform.UserConfigFolder()) {
      places.push_back(PathFileIn(platform, *configFolder));
    }
    for (const EncodedText& place : places) {
      std::unique_ptr<InputFile> file;
      try {
        file = platform.OpenForReading(place);
      } catch (const FileNotFoundError&) {
        continue;
      }
      FieldReader reader(*file);
      const std::optional<std::string> first = reader.NextField();
      const std::optional<std::string> rest = first ? reader.RestOfLineAfterComma() : std::nullopt;
      if (!rest) return std::nullopt;
      return EncodedText{*first + "," + *rest, reader.Encoding()};
    }
  } catch (const std::exception&) {
    // Path.txt gone or unreadable since start-up: nothing to tell.
  }
  return std::nullopt;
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

// What to write on Linux for a Windows path that Wine shows: Wine's Z: is "/", its C: the
// prefix's drive_c, and any other drive the link of its name in the prefix's dosdevices. The
// prefix is named where it exists, and left to the reader where it does not.
std::string WineHint(const Platform& platform, const EncodedText& windowsFolder) {
  const std::string& folder = windowsFolder.bytes;
  const char drive = static_cast<char>(std::tolower(static_cast<unsigned char>(folder[0])));
  std::string linuxPath;
  for (char c : folder.substr(2)) linuxPath += c == '\\' ? '/' : c;
  if (drive == 'z') {
    return "this is a Windows path: Wine's Z: is /, so on Linux write " +
           Shown(platform, {linuxPath, windowsFolder.encoding});
  }
  std::string prefix = "<prefix>";
  if (const std::optional<EncodedText> wine = platform.WinePrefix();
      wine && platform.IsFolder(*wine)) {
    prefix = wine->bytes;
    while (prefix.size() > 1 && prefix.back() == '/') prefix.pop_back();
  }
  const std::string driveFolder =
      drive == 'c' ? "/drive_c" : "/dosdevices/" + std::string(1, drive) + ":";
  return "this is a Windows path: on Linux write the Wine prefix's folder, " +
         Shown(platform, {prefix + driveFolder + linuxPath, windowsFolder.encoding});
}

// The entry of the folder whose name is `name` in another case.
std::optional<std::string> InOtherCase(const Platform& platform, const EncodedText& folder,
                                       std::string_view name) {
  for (std::string& entry : platform.NamesInFolder(folder)) {
    if (entry != name && EqualIgnoringCase(entry, name)) return std::move(entry);
  }
  return std::nullopt;
}

// Where a part of an absolute folder is not there, but is in another case: the deepest part
// that is there, and the name it holds.
std::string FolderCaseHint(const Platform& platform, const EncodedText& statusFolder) {
  const std::string& folder = statusFolder.bytes;
  if (folder.front() != '/') return "";
  for (std::size_t start = 1, end; (end = folder.find('/', start)) != std::string::npos;
       start = end + 1) {
    if (end == start || platform.IsFolder({folder.substr(0, end + 1), statusFolder.encoding}))
      continue;
    const EncodedText there{folder.substr(0, start), statusFolder.encoding};
    const std::string part = folder.substr(start, end - start);
    const std::optional<std::string> spelled = InOtherCase(platform, there, part);
    if (!spelled) return "";
    return Shown(platform, there) + " holds " + Shown(platform, {*spelled, there.encoding}) +
           ", not " + Shown(platform, {part, there.encoding}) + ": names tell case apart";
  }
  return "";
}

// For a data folder's files folder, which ends with its separator: its platform's Common files
// folder.
std::optional<EncodedText> CommonFilesFolder(const Platform& platform,
                                             const EncodedText& statusFolder) {
  const std::string& folder = statusFolder.bytes;
  std::size_t end = folder.size() - 1;
  std::size_t dataFolderStart = 0;
  for (std::size_t part = 0; part < std::size(kFilesFolderParts); ++part) {
    std::size_t start = end;
    while (start > 0 && !IsSeparator(platform, folder[start - 1])) --start;
    if (start == 0 || start == end) return std::nullopt;
    const std::string_view name = std::string_view(folder).substr(start, end - start);
    if (!kFilesFolderParts[part].empty() && !EqualIgnoringCase(name, kFilesFolderParts[part]))
      return std::nullopt;
    if (part == kDataFolderPart) dataFolderStart = start;
    end = start - 1;
  }
  const std::string separator(1, platform.PathSeparator());
  return EncodedText{folder.substr(0, dataFolderStart) + "Common" + separator + "Files" + separator,
                     statusFolder.encoding};
}

// For a FOLDER that is the Path.txt file itself: the folder that holds it.
std::optional<EncodedText> FolderOfPathFile(const Platform& platform, const EncodedText& folder) {
  const std::string& path = folder.bytes;
  std::size_t start = path.size();
  while (start > 0 && !IsSeparator(platform, path[start - 1])) --start;
  if (!EqualIgnoringCase(std::string_view(path).substr(start), kPathFileName) ||
      !OpensForReading(platform, folder))
    return std::nullopt;
  return EncodedText{start == 0 ? "." : path.substr(0, start), folder.encoding};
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
  if (const std::optional<EncodedText> target = platform.LinkTarget(statusFile)) {
    return "it is a link to " + Shown(platform, *target) + ", which does not exist";
  }
  const std::string separator(1, platform.PathSeparator());
  const bool exists = platform.IsFolder(statusFolder);
  if (!exists) {
    if (const std::optional<EncodedText> line = PathLineJoinedAtComma(platform);
        line && line->bytes.starts_with(folder + ",") && platform.IsFolder(*line)) {
      return "Path.txt's first field ended at a comma: a path that holds one goes in double "
             "quotes";
    }
    if (const std::optional<std::string_view> name = StatusFileNamed(folder)) {
      return "Path.txt names the status file itself: write the folder that holds it, " +
             Shown(platform,
                   {folder.substr(0, folder.size() - name->size()), statusFolder.encoding});
    }
    if (const std::optional<std::string> part = UnexpandedPart(folder)) {
      return "\"" + ForMessage(*part, FileError::kLongestPathShown) +
             "\" is not expanded: write the full path in Path.txt";
    }
    if (separator == "/" && IsWindowsPath(folder)) return WineHint(platform, statusFolder);
    if (std::string hint = FolderCaseHint(platform, statusFolder); !hint.empty()) return hint;
  }
  if (!EndsWithSeparator(platform, folder)) {
    if (!exists) return "";
    return "the folder in Path.txt must end with \"" + separator + "\"";
  }
  if (!exists) return "the folder " + Shown(platform, statusFolder) + " does not exist";
  const std::string_view fileName = std::string_view(statusFile.bytes).substr(folder.size());
  if (const std::optional<std::string> spelled = InOtherCase(platform, statusFolder, fileName)) {
    return "there is " + Shown(platform, InStatusFolder(statusFolder, *spelled)) +
           ": names tell case apart, and the monitor reads " + std::string(fileName);
  }
  const EncodedText filesFolder = InStatusFolder(statusFolder, "MQL4" + separator + "Files");
  if (platform.IsFolder(filesFolder) &&
      OpensForReading(platform, FileIn(platform, filesFolder, fileName))) {
    return "this is the platform's data folder: the status files are in its MQL4" + separator +
           "Files" + separator;
  }
  if (const std::optional<EncodedText> common = CommonFilesFolder(platform, statusFolder);
      common && OpensForReading(platform, InStatusFolder(*common, fileName))) {
    return "it is in the platform's Common folder, " + Shown(platform, *common) +
           ", where an Expert Advisor writes with FILE_COMMON: write that folder in Path.txt";
  }
  return "";
}

std::string MissingPathFileHint(const Platform& platform, std::span<const EncodedText> folders) {
  const std::vector<std::string> names = MisnamedPathFileNames(platform);
  for (const EncodedText& folder : folders) {
    if (const std::optional<EncodedText> holder = FolderOfPathFile(platform, folder)) {
      return "FOLDER is the folder that holds Path.txt, not the file itself: give " +
             Shown(platform, *holder);
    }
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

std::string OutOfRangeHint(double signal) {
  if (signal != kEmptyValue) return "";
  return "it is the platform's EMPTY_VALUE: the writer should write 0 or the last value instead";
}

}  // namespace kestrova
