#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/platform.h"

namespace kestrova {

// A platform that hands every question to another, the system's as a rule, which must outlive
// it: the base of one that answers some of them otherwise.
class ForwardingPlatform : public Platform {
 public:
  explicit ForwardingPlatform(const Platform& system) : system_(system) {}

  EncodedText ExecutableFolder() const override { return system_.ExecutableFolder(); }
  char PathSeparator() const override { return system_.PathSeparator(); }
  std::optional<EncodedText> UserConfigFolder() const override {
    return system_.UserConfigFolder();
  }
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
};

// Another platform as if the program lay in `folder`: Path.txt is read there and nowhere else.
class PlatformWithFolder final : public ForwardingPlatform {
 public:
  PlatformWithFolder(const Platform& system, EncodedText folder)
      : ForwardingPlatform(system), folder_(std::move(folder)) {}

  EncodedText ExecutableFolder() const override { return folder_; }
  std::optional<EncodedText> UserConfigFolder() const override { return std::nullopt; }

 private:
  EncodedText folder_;
};

}  // namespace kestrova
