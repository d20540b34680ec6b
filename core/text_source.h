#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "core/platform.h"

namespace kestrova {

// The characters of a text file, one byte at a time, read in small blocks so that reading stops
// as soon as the caller stops asking. A UTF-8 byte-order mark is skipped; a file that starts
// with the UTF-16LE or the UTF-16BE mark, or whose second byte is NUL (UTF-16LE without a mark),
// comes out as UTF-8; any other file comes out as its bytes. Only the first kReadLimit bytes of
// the file are handed out.
class TextSource {
 public:
  static constexpr int kEnd = -1;
  // The file goes on, but beyond the first kReadLimit bytes.
  static constexpr int kPastLimit = -2;
  // Far more than any real record or folder path.
  static constexpr std::size_t kReadLimit = 64 * 1024;

  explicit TextSource(InputFile& file);

  TextEncoding Encoding() const { return encoding_; }
  // The next byte without taking it, or kEnd, or kPastLimit.
  int Peek();
  // Takes the next byte, or returns kEnd or kPastLimit and takes nothing.
  int Next();
  // Once Peek has given kPastLimit: the character that does not fit in the first kReadLimit
  // bytes, which tells whether what was taken before it ended there (for UTF-16, its code point).
  int CharacterPastLimit() const { return pastLimit_; }

 private:
  enum class Form { Bytes, Utf16Le, Utf16Be };

  bool FillRaw();
  void EnsureRaw(std::size_t count);
  char32_t Utf16UnitAt(std::size_t offset) const;
  int DecodeUtf16Character();

  InputFile& file_;
  std::array<char, 512> raw_{};
  std::size_t rawBase_ = 0;  // the file offset of raw_[0]
  std::size_t rawPos_ = 0;
  std::size_t rawEnd_ = 0;
  bool rawAtEnd_ = false;

  Form form_ = Form::Bytes;
  TextEncoding encoding_ = TextEncoding::Narrow;
  std::string decoded_;  // UTF-8 bytes of the current UTF-16 character not yet taken
  std::size_t decodedPos_ = 0;
  int pastLimit_ = kEnd;
};

}  // namespace kestrova
