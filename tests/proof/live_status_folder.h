#pragma once

// Real status files in a temporary folder, rewritten the way a trading program does, and the
// system's own platform with Path.txt looked up in that folder, as if the program lay there.
// Also a view that only counts what the cycle asks of the window.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/monitor_view.h"
#include "core/pair_code.h"
#include "core/platform.h"
#include "core/status_files.h"

namespace kestrova::proof {

class LiveStatusFolder {
 public:
  explicit LiveStatusFolder(const std::string& name)
      : path_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))),
        platform_(path_.string()) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    WriteFile(path_ / "Path.txt", path_.string() + "/\r\n");
  }
  ~LiveStatusFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  LiveStatusFolder(const LiveStatusFolder&) = delete;
  LiveStatusFolder& operator=(const LiveStatusFolder&) = delete;

  // The platform of a program lying in this folder.
  const kestrova::Platform& ProgramPlatform() const { return platform_; }

  // Truncates the file and writes it again where it stands.
  void WriteInPlace(PairCode pair, const std::string& content) const {
    WriteFile(StatusPath(pair), content);
  }
  // Lengthens the file to `size` bytes with a tail of NULs that takes no disk space.
  void ExtendTo(PairCode pair, std::uintmax_t size) const {
    std::filesystem::resize_file(StatusPath(pair), size);
  }
  // Writes a new file beside it and renames it over the old one.
  void Replace(PairCode pair, const std::string& content) const {
    const std::filesystem::path fresh = StatusPath(pair).string() + ".new";
    WriteFile(fresh, content);
    std::filesystem::rename(fresh, StatusPath(pair));
  }

 private:
  // The system platform, but the program's folder is the status folder.
  class FolderPlatform final : public kestrova::Platform {
   public:
    explicit FolderPlatform(std::string folder)
        : system_(MakeSystemPlatform()), folder_(std::move(folder)) {}
    EncodedText ExecutableFolder() const override { return {folder_}; }
    char PathSeparator() const override { return system_->PathSeparator(); }
    std::unique_ptr<InputFile> OpenForReading(const EncodedText& path) const override {
      return system_->OpenForReading(path);
    }
    RegionalSeparators Separators() const override { return system_->Separators(); }
    std::string TextForMessage(const EncodedText& text) const override {
      return system_->TextForMessage(text);
    }

   private:
    std::unique_ptr<kestrova::Platform> system_;
    std::string folder_;
  };

  std::filesystem::path StatusPath(PairCode pair) const { return path_ / StatusFileName(pair); }

  static void WriteFile(const std::filesystem::path& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
  }

  std::filesystem::path path_;
  FolderPlatform platform_;
};

// Counts the window operations and keeps the last profit text; remembers a failure.
class CountingView final : public MonitorView, public FailureHandler {
 public:
  void SetLightColour(PairCode, int, LightColour) override { ++lightsSet; }
  void SetProfitText(const std::string& text) override {
    ++profitTexts;
    profitText = text;
  }
  void RepaintProfit() override {}
  void ProcessPendingEvents() override {}
  void EnablePollTimer() override {}
  void StartRetryTimer(std::chrono::milliseconds) override { ++retries; }
  void EndProgram(const std::string& message) override {
    if (failure.empty()) failure = message;
  }

  long long lightsSet = 0;
  long long profitTexts = 0;
  long long retries = 0;
  std::string profitText;
  std::string failure;
};

}  // namespace kestrova::proof
