#pragma once

#include <memory>
#include <string>
#include <utility>

#include "core/platform.h"

namespace kestrova {

// Another platform, the system's as a rule, as if the program lay in `folder`: Path.txt is read
// there and nowhere else. Everything else is the other platform's, which must outlive this one.
class PlatformWithFolder final : public Platform {
 public:
  PlatformWithFolder(const Platform& system, EncodedText folder)
      : system_(system), folder_(std::move(folder)) {}

  EncodedText ExecutableFolder() const override { return folder_; }
  char PathSeparator() const override { return system_.PathSeparator(); }
  std::unique_ptr<InputFile> OpenForReading(const EncodedText& path) const override {
    return system_.OpenForReading(path);
  }
  bool IsFolder(const EncodedText& path) const override { return system_.IsFolder(path); }
  std::optional<EncodedText> CurrentFolder() const override { return system_.CurrentFolder(); }
  std::optional<EncodedText> LinkTarget(const EncodedText& path) const override {
    return system_.LinkTarget(path);
  }
  RegionalSeparators Separators() const override { return system_.Separators(); }
  std::string TextForMessage(const EncodedText& text) const override {
    return system_.TextForMessage(text);
  }
  std::chrono::steady_clock::time_point Now() const override { return system_.Now(); }

 private:
  const Platform& system_;
  EncodedText folder_;
};

}  // namespace kestrova
