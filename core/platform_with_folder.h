#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/platform.h"

namespace kestrova {

// A platform that hands every question to another, the system's as a rule, which must outlive
// it unless this one owns it: the base of one that answers some of them otherwise.
class ForwardingPlatform : public Platform {
 public:
  explicit ForwardingPlatform(const Platform& system) : system_(system) {}
  explicit ForwardingPlatform(std::unique_ptr<Platform> owned)
      : owned_(std::move(owned)), system_(*owned_) {}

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
  std::unique_ptr<Platform> owned_;
  const Platform& system_;
};

// Another platform as if the program lay in `folder`: Path.txt is read there and nowhere else.
class PlatformWithFolder final : public ForwardingPlatform {
 public:
  PlatformWithFolder(const Platform& system, EncodedText folder)
      : ForwardingPlatform(system), folder_(std::move(folder)) {}
  PlatformWithFolder(std::unique_ptr<Platform> owned, EncodedText folder)
      : ForwardingPlatform(std::move(owned)), folder_(std::move(folder)) {}

  EncodedText ExecutableFolder() const override { return folder_; }
  std::optional<EncodedText> UserConfigFolder() const override { return std::nullopt; }

 private:
  EncodedText folder_;
};

// The system's platform, or, when `folder` is given, the system's as if the program lay there.
inline std::unique_ptr<Platform> MakeSystemPlatform(const std::optional<EncodedText>& folder) {
  std::unique_ptr<Platform> system = MakeSystemPlatform();
  if (!folder) return system;
  return std::make_unique<PlatformWithFolder>(std::move(system), *folder);
}

}  // namespace kestrova
