#pragma once

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "core/platform.h"
#include "fuzz/property.h"

namespace kestrova::fuzz {

// A file whose bytes lie in a heap block of exactly their size, so that the sanitizer catches a
// read past the end. Each Read hands out at most `chunkLimit` bytes (0: no limit), as a file
// being written by another program may.
class MemoryFile final : public InputFile {
 public:
  MemoryFile(const std::string& content, std::size_t chunkLimit)
      : bytes_(new char[content.size()]), size_(content.size()), chunkLimit_(chunkLimit) {
    std::memcpy(bytes_.get(), content.data(), size_);
  }

  std::size_t Read(char* buffer, std::size_t size) override {
    KESTROVA_PROPERTY(!endSeen_, "Read called again after it reported the end of the file");
    std::size_t count = std::min(size, size_ - position_);
    if (chunkLimit_ != 0) count = std::min(count, chunkLimit_);
    std::memcpy(buffer, bytes_.get() + position_, count);
    position_ += count;
    endSeen_ = count == 0 && size > 0;
    return count;
  }

  const std::string& DisplayPath() const override { return path_; }
  FileStamp Stamp() const override { return {}; }
  std::size_t BytesHandedOut() const { return position_; }

 private:
  std::unique_ptr<char[]> bytes_;
  std::size_t size_;
  std::size_t chunkLimit_;
  std::size_t position_ = 0;
  bool endSeen_ = false;
  std::string path_ = "memory";
};

}  // namespace kestrova::fuzz
