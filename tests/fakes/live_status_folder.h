#pragma once

// Real status files in a temporary folder, rewritten the way a trading program does, and the
// system's own platform with Path.txt looked up in that folder, as if the program lay there.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "core/pair_code.h"
#include "core/platform.h"
#include "core/platform_with_folder.h"
#include "fakes/pair_records.h"

namespace kestrova::testing {

class LiveStatusFolder {
 public:
  // A fresh folder named after `name` and the process, with a Path.txt that names it.
  explicit LiveStatusFolder(const std::string& name);
  ~LiveStatusFolder();
  LiveStatusFolder(const LiveStatusFolder&) = delete;
  LiveStatusFolder& operator=(const LiveStatusFolder&) = delete;

  // The platform of a program lying in this folder.
  const Platform& ProgramPlatform() const { return platform_; }

  // Truncates the file and writes it again where it stands.
  void WriteInPlace(PairCode pair, const std::string& content) const;
  // The same for every pair's status file.
  void WriteInPlace(const PairRecords& records) const;
  // Lengthens the file to `size` bytes with a tail of NULs that takes no disk space.
  void ExtendTo(PairCode pair, std::uintmax_t size) const;
  // Writes a new file beside it and renames it over the old one.
  void Replace(PairCode pair, const std::string& content) const;

 private:
  std::filesystem::path StatusPath(PairCode pair) const;

  std::filesystem::path path_;
  std::unique_ptr<Platform> system_;
  PlatformWithFolder platform_;
};

}  // namespace kestrova::testing
