#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/platform.h"

namespace kestrova {

// Another platform, the system's as a rule, as if the program lay in `folder`: Path.txt is read
// there and nowhere else. Everything else is the other platform's, which must outlive this one
// unless this one owns it.
class PlatformWithFolder final : public Platform {
 public:
  PlatformWithFolder(const Platform& system, EncodedText folder)
      : system_(system), folder_(std::move(folder)) {}
  PlatformWithFolder(std::unique_ptr<Platform> owned, EncodedText folder)
      : owned_(std::move(owned)), system_(*owned_), folder_(std::move(folder)) {}

  EncodedText ExecutableFolder() const override { return folder_; }
  std::optional<EncodedText> UserConfigFolder() const override { return std::nullopt; }
  char PathSeparator() const override { return system_.PathSeparator(); }
  std::unique_ptr<InputFile> OpenForReading(const EncodedText& path) const override {
    return system_.OpenForReading(path);
  }
  bool IsFolder(const EncodedText& path) const override { return system_.IsFolder(path); }
  std::optional<EncodedText> CurrentFolder() const override { return system_.CurrentFolder(); }
  std::optional<EncodedText> LinkTarget(const EncodedText& path) const override {
    return system_.LinkTarget(path);
  }
  std::vector<std::string> NamesInFolder(const EncodedText& folder) const override {
    return system_.NamesInFolder(folder);
  }
  std::optional<EncodedText> WinePrefix() const override { return system_.WinePrefix(); }
  RegionalSeparators Separators() const override { return system_.Separators(); }
  std::string TextForMessage(const EncodedText& text) const override {
    return system_.TextForMessage(text);
  }
  std::chrono::steady_clock::time_point Now() const override { return system_.Now(); }

 private:
  std::unique_ptr<Platform> owned_;
  const Platform& system_;
  EncodedText folder_;
};

// The system's platform, or, when `folder` is given, the system's as if the program lay there.
inline std::unique_ptr<Platform> MakeSystemPlatform(const std::optional<EncodedText>& folder) {
  std::unique_ptr<Platform> system = MakeSystemPlatform();
  if (!folder) return system;
  return std::make_unique<PlatformWithFolder>(std::move(system), *folder);
}

}  // namespace kestrova
