#pragma once

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/platform.h"
#include "core/status_file_error.h"

namespace kestrova::testing {

// Files held in memory, with a count of the files open and of the bytes handed out.
class FakePlatform final : public Platform {
 public:
  std::string executableFolder = "/opt/kestrova";
  std::optional<std::string> userConfigFolder;
  RegionalSeparators separators;
  std::map<std::string, std::string> files;
  mutable int openFiles = 0;
  mutable int opens = 0;
  mutable std::size_t bytesRead = 0;
  // The platform's clock, which only the test moves on, and how far each open moves it, whether
  // it finds a file or not: a read that takes that long. With `systemClock`, the clock is the
  // system's steady clock instead, for a test whose retries wait on real timers.
  mutable std::chrono::steady_clock::time_point now;
  std::chrono::milliseconds eachOpenTakes{0};
  bool systemClock = false;

  void Write(const std::string& path, const std::string& content) { files[path] = content; }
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

  std::unique_ptr<InputFile> OpenForReading(const EncodedText& path) const override {
    now += eachOpenTakes;
    const auto found = files.find(path.bytes);
    if (found == files.end()) throw FileNotFoundError(path.bytes);
    ++opens;
    return std::make_unique<File>(*this, path.bytes, found->second);
  }

 private:
  class File final : public InputFile {
   public:
    File(const FakePlatform& owner, std::string path, std::string content)
        : owner_(owner), path_(std::move(path)), content_(std::move(content)) {
      ++owner_.openFiles;
    }
    ~File() override { --owner_.openFiles; }

    std::size_t Read(char* buffer, std::size_t size) override {
      const std::size_t count = std::min(size, content_.size() - position_);
      std::memcpy(buffer, content_.data() + position_, count);
      position_ += count;
      owner_.bytesRead += count;
      return count;
    }
    const std::string& DisplayPath() const override { return path_; }

   private:
    const FakePlatform& owner_;
    std::string path_;
    std::string content_;
    std::size_t position_ = 0;
  };
};

}  // namespace kestrova::testing
