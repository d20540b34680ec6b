/*
 * Sets up a temporary folder that is both the program's folder and its status folder, since its
 * Path.txt names the folder itself. The constructor writes Path.txt alone, so status files exist
 * only once a write method has run. The destructor deletes the folder with all it holds.
 */
#include "fakes/live_status_folder.h"

#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <system_error>

namespace kestrova::testing {
namespace {

std::filesystem::path FreshFolder(const std::string& name) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
  // Clears what an earlier process with the same id left; a second object of the same name in this
  // process would wipe the first's files.
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
  return path;
}

void WriteFile(const std::filesystem::path& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
  // Flushing here turns a failed open or write into an exception.
  if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

LiveStatusFolder::LiveStatusFolder(const std::string& name)
    : path_(FreshFolder(name)),
      system_(MakeSystemPlatform()),
      platform_(*system_, {path_.string()}) {
  WriteFile(path_ / "Path.txt", path_.string() + "/\r\n");
}

LiveStatusFolder::~LiveStatusFolder() {
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void LiveStatusFolder::WriteInPlace(PairCode pair, const std::string& content) const {
  WriteFile(StatusPath(pair), content);
}

void LiveStatusFolder::WriteInPlace(const PairRecords& records) const {
  for (const PairRow& pair : kPairs) WriteInPlace(pair.code, records.Of(pair.code));
}

void LiveStatusFolder::ExtendTo(PairCode pair, std::uintmax_t size) const {
  std::filesystem::resize_file(StatusPath(pair), size);
}

void LiveStatusFolder::Replace(PairCode pair, const std::string& content) const {
  // In the same folder, so that the rename stays on one file system and swaps the complete file in
  // at once.
  const std::filesystem::path fresh = StatusPath(pair).string() + ".new";
  WriteFile(fresh, content);
  std::filesystem::rename(fresh, StatusPath(pair));
}

std::filesystem::path LiveStatusFolder::StatusPath(PairCode pair) const {
  return path_ / PairOf(pair).statusFileName;
}

}  // namespace kestrova::testing
