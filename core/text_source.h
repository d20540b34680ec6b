#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "core/platform.h"

namespace kestrova {

// The characters of a text file, one byte at a time, read in small blocks so that reading stops
// as soon as the caller stops asking. A UTF-8 byte-order mark is skipped; a file that starts
// with the UTF-16LE mark, or whose second byte is NUL, is UTF-16LE and comes out as UTF-8; any
// other file comes out as its bytes.
class TextSource {
 public:
  static constexpr int kEnd = -1;

  explicit TextSource(InputFile& file);

  TextEncoding Encoding() const { return encoding_; }
  // The next byte without taking it, or kEnd.
  int Peek();
  // Takes the next byte, or returns kEnd.
  int Next();

 private:
  bool FillRaw();
  void EnsureRaw(std::size_t count);
  void DecodeUtf16Unit();

  InputFile& file_;
  std::array<char, 512> raw_{};
  std::size_t rawPos_ = 0;
  std::size_t rawEnd_ = 0;
  bool rawAtEnd_ = false;

  bool utf16_ = false;
  TextEncoding encoding_ = TextEncoding::Narrow;
  std::string decoded_;  // UTF-8 bytes of the current UTF-16 character not yet taken
  std::size_t decodedPos_ = 0;
};

}  // namespace kestrova
