/*
 * Builds paths by appending a name to a folder's bytes under the folder's own encoding, without
 * opening anything.
 */
#include "core/status_paths.h"

#include <string>

namespace kestrova {

EncodedText InStatusFolder(const EncodedText& statusFolder, std::string_view name) {
  return {statusFolder.bytes + std::string(name), statusFolder.encoding};
}

EncodedText StatusFilePath(const EncodedText& statusFolder, PairCode code) {
  return InStatusFolder(statusFolder, PairOf(code).statusFileName);
}

EncodedText FileIn(const Platform& platform, const EncodedText& folder, std::string_view name) {
  const std::string& bytes = folder.bytes;
  // The empty test must come first, since back() needs a character. "/" counts on every platform,
  // so "C:/x/" gains no second separator.
  const bool separated =
      !bytes.empty() && (bytes.back() == '/' || bytes.back() == platform.PathSeparator());
  return {bytes + (separated ? "" : std::string(1, platform.PathSeparator())) + std::string(name),
          folder.encoding};
}

EncodedText PathFileIn(const Platform& platform, const EncodedText& folder) {
  return FileIn(platform, folder, kPathFileName);
}

}  // namespace kestrova
