#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/platform.h"
#include "core/status_file_error.h"

namespace kestrova::testing {

// Files held in memory, with a count of the files open and of the bytes handed out. A folder is
// there when it holds a file or is in `folders`.
class FakePlatform final : public Platform {
 public:
  struct FakeFile {
    std::string content;
    std::uint64_t size = 0;  // content.size(), or more: a tail of NULs that is not stored
    std::optional<WriteTime> written;
  };

  std::string executableFolder = "/opt/kestrova";
  std::optional<std::string> userConfigFolder;
  RegionalSeparators separators;
  std::map<std::string, FakeFile> files;
  std::set<std::string> folders;  // without a final '/'
  std::optional<std::string> currentFolder;
  std::map<std::string, std::string> links;  // a path, and what the link there names
  std::optional<std::string> winePrefix;
  mutable int openFiles = 0;
  mutable int opens = 0;
  mutable std::size_t bytesRead = 0;
  mutable int folderLookups = 0;
  // The platform's clock, which only the test moves on, and how far each open moves it, whether
  // it finds a file or not: a read that takes that long. With `systemClock`, the clock is the
  // system's steady clock instead, for a test whose retries wait on real timers.
  mutable std::chrono::steady_clock::time_point now;
  std::chrono::milliseconds eachOpenTakes{0};
  // For a path, what the file holds at each of its next opens, in turn, before what was written:
  // a file caught by a writer at work.
  mutable std::map<std::string, std::deque<std::string>> nextOpensFind;
  bool systemClock = false;
  // The system's clock, which a user may set; the real one unless given.
  std::optional<WriteTime> systemNow;

  void Write(const std::string& path, const std::string& content,
             std::optional<WriteTime> written = std::nullopt) {
    files[path] = {content, content.size(), written};
  }
  // Lengthens the file to `size` bytes with NULs, as a sparse file on disk.
  void ExtendTo(const std::string& path, std::uint64_t size) { files.at(path).size = size; }
  void Remove(const std::string& path) { files.erase(path); }

  EncodedText ExecutableFolder() const override { return {executableFolder, TextEncoding::Narrow}; }
  std::optional<EncodedText> UserConfigFolder() const override {
    if (!userConfigFolder) return std::nullopt;
    return EncodedText{*userConfigFolder, TextEncoding::Narrow};
  }
  char PathSeparator() const override { return '/'; }
  RegionalSeparators Separators() const override { return separators; }
  std::string TextForMessage(const EncodedText& text) const override { return text.bytes; }

  std::chrono::steady_clock::time_point Now() const override {
    return systemClock ? std::chrono::steady_clock::now() : now;
  }

  WriteTime SystemNow() const override {
    return systemNow.value_or(std::chrono::system_clock::now());
  }

  std::unique_ptr<InputFile> OpenForReading(const EncodedText& path) const override {
    now += eachOpenTakes;
    const auto found = files.find(path.bytes);
    if (found == files.end()) throw FileNotFoundError(path.bytes);
    ++opens;
    FakeFile file = found->second;
    if (auto& next = nextOpensFind[path.bytes]; !next.empty()) {
      file.content = std::move(next.front());
      file.size = file.content.size();
      next.pop_front();
    }
    return std::make_unique<File>(*this, path.bytes, std::move(file));
  }

  bool IsFolder(const EncodedText& path) const override {
    ++folderLookups;
    std::string folder = path.bytes;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    if (folders.contains(folder)) return true;
    return std::any_of(files.begin(), files.end(),
                       [&](const auto& file) { return file.first.starts_with(folder + "/"); });
  }

  std::optional<EncodedText> CurrentFolder() const override {
    if (!currentFolder) return std::nullopt;
    return EncodedText{*currentFolder, TextEncoding::Narrow};
  }
  std::optional<EncodedText> LinkTarget(const EncodedText& path) const override {
    const auto found = links.find(path.bytes);
    if (found == links.end()) return std::nullopt;
    return EncodedText{found->second, TextEncoding::Narrow};
  }
  // The names of the files and folders directly in the folder.
  std::vector<std::string> NamesInFolder(const EncodedText& folder) const override {
    ++folderLookups;
    const std::string prefix = folder.bytes.ends_with('/') ? folder.bytes : folder.bytes + "/";
    std::set<std::string> names;
    const auto add = [&](const std::string& path) {
      if (!path.starts_with(prefix) || path.size() == prefix.size()) return;
      names.insert(path.substr(prefix.size(), path.find('/', prefix.size()) - prefix.size()));
    };
    for (const auto& file : files) add(file.first);
    for (const std::string& path : folders) add(path);
    return {names.begin(), names.end()};
  }
  std::optional<EncodedText> WinePrefix() const override {
    if (!winePrefix) return std::nullopt;
    return EncodedText{*winePrefix, TextEncoding::Narrow};
  }

 private:
  class File final : public InputFile {
   public:
    File(const FakePlatform& owner, std::string path, FakeFile file)
        : owner_(owner), path_(std::move(path)), file_(std::move(file)) {
      ++owner_.openFiles;
    }
    ~File() override { --owner_.openFiles; }

    std::size_t Read(char* buffer, std::size_t size) override {
      const auto count =
          static_cast<std::size_t>(std::min<std::uint64_t>(size, file_.size - position_));
      std::size_t stored = 0;
      if (position_ < file_.content.size()) {
        stored = std::min(count, file_.content.size() - static_cast<std::size_t>(position_));
        std::memcpy(buffer, file_.content.data() + position_, stored);
      }
      std::memset(buffer + stored, 0, count - stored);
      position_ += count;
      owner_.bytesRead += count;
      return count;
    }
    const std::string& DisplayPath() const override { return path_; }
    FileStamp Stamp() const override { return {file_.written, file_.size}; }

   private:
    const FakePlatform& owner_;
    std::string path_;
    FakeFile file_;
    std::uint64_t position_ = 0;
  };
};

}  // namespace kestrova::testing
