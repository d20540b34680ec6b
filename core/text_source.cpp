/*
 * Hands out a file's text byte by byte from a small buffer, stopping at the end or at the read
 * limit. The constructor settles the form and encoding from the first bytes; after that, Peek
 * serves plain bytes straight from the buffer, and UTF-16 one decoded character at a time. Next
 * takes only what Peek has just shown. The limit is measured in file offsets, rawBase_ plus
 * rawPos_, in both forms.
 */
#include "core/text_source.h"

#include <string_view>

namespace kestrova {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The leading byte tells the length and each later byte carries six bits: U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool IsHighSurrogate(char32_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char32_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

TextSource::TextSource(InputFile& file) : file_(file) {
  struct ByteOrderMark {
    std::string_view bytes;
    Form form;
  };
  static constexpr ByteOrderMark kMarks[] = {
      {"\xEF\xBB\xBF", Form::Bytes},
      {"\xFF\xFE", Form::Utf16Le},
      {"\xFE\xFF", Form::Utf16Be},
  };
  // The encoding is told by the first three bytes at most.
  while (rawEnd_ < 3 && FillRaw()) {
  }
  const std::string_view start(raw_.data(), rawEnd_);
  for (const ByteOrderMark& mark : kMarks) {
    if (start.starts_with(mark.bytes)) {
      rawPos_ = mark.bytes.size();
      form_ = mark.form;
      encoding_ = TextEncoding::Utf8;
      return;
    }
  }
  // Without a mark, a Latin letter first in UTF-16LE gives it away: "A" is 41 00. There is nothing
  // to skip, so rawPos_ stays at 0.
  if (start.size() >= 2 && start[1] == '\0') {
    form_ = Form::Utf16Le;
    encoding_ = TextEncoding::Utf8;
  }
}

// Appends one block to the raw buffer (moving what is left to its start when it is full).
bool TextSource::FillRaw() {
  if (rawAtEnd_) return false;
  // With 2 bytes left at position 510 of 512, they move to the front and rawBase_ grows by 510, so
  // file offsets stay right. Callers ask only when fewer than 4 bytes are left, so the move makes
  // room; a read of zero bytes would be taken as the end.
  if (rawEnd_ == raw_.size()) {
    std::size_t kept = rawEnd_ - rawPos_;
    for (std::size_t i = 0; i < kept; ++i) raw_[i] = raw_[rawPos_ + i];
    rawBase_ += rawPos_;
    rawPos_ = 0;
    rawEnd_ = kept;
  }
  const std::size_t got = file_.Read(raw_.data() + rawEnd_, raw_.size() - rawEnd_);
  if (got == 0) {
    rawAtEnd_ = true;
    return false;
  }
  rawEnd_ += got;
  return true;
}

void TextSource::EnsureRaw(std::size_t count) {
  while (rawEnd_ - rawPos_ < count && FillRaw()) {
  }
}

char32_t TextSource::Utf16UnitAt(std::size_t offset) const {
  const auto first = static_cast<unsigned char>(raw_[rawPos_ + offset]);
  const auto second = static_cast<unsigned char>(raw_[rawPos_ + offset + 1]);
  if (form_ == Form::Utf16Be) return static_cast<char32_t>(first << 8 | second);
  return static_cast<char32_t>(first | second << 8);
}

// Decodes the next UTF-16 character into decoded_: 0, or kEnd, or kPastLimit when the character
// does not end within the first kReadLimit bytes.
int TextSource::DecodeUtf16Character() {
  decoded_.clear();
  decodedPos_ = 0;
  EnsureRaw(4);  // a surrogate pair at most
  const std::size_t available = rawEnd_ - rawPos_;
  if (available == 0) return kEnd;
  char32_t c = kReplacement;  // for a lone last byte or a broken surrogate
  std::size_t width = 1;
  if (available >= 2) {
    width = 2;
    const char32_t unit = Utf16UnitAt(0);
    if (IsHighSurrogate(unit) && available >= 4 && IsLowSurrogate(Utf16UnitAt(2))) {
      // D83D DE00 gives 0x10000 + 0xF400 + 0x200, which is U+1F600. A broken surrogate takes only
      // its own two bytes, so the unit after it is decoded afresh.
      c = 0x10000 + ((unit - 0xD800) << 10) + (Utf16UnitAt(2) - 0xDC00);
      width = 4;
    } else if (!IsHighSurrogate(unit) && !IsLowSurrogate(unit)) {
      c = unit;
    }
  }
  // A pair at offset 65534 would end at 65538 and is refused whole, while a single unit there just
  // fits. rawPos_ has not moved, so asking again gives the same answer.
  if (rawBase_ + rawPos_ + width > kReadLimit) {
    pastLimit_ = static_cast<int>(c);
    return kPastLimit;
  }
  rawPos_ += width;
  AppendUtf8(decoded_, c);
  return 0;
}

int TextSource::Peek() {
  if (form_ == Form::Bytes) {
    // The end is tested before the limit, so a file of exactly kReadLimit bytes gives kEnd.
    if (rawPos_ == rawEnd_ && !FillRaw()) return kEnd;
    // Through unsigned char, byte FF is 255 and cannot be mistaken for the negative kEnd.
    const int c = static_cast<unsigned char>(raw_[rawPos_]);
    if (rawBase_ + rawPos_ >= kReadLimit) {
      pastLimit_ = c;
      return kPastLimit;
    }
    return c;
  }
  if (decodedPos_ == decoded_.size()) {
    if (const int stop = DecodeUtf16Character(); stop != 0) return stop;
  }
  return static_cast<unsigned char>(decoded_[decodedPos_]);
}

int TextSource::Next() {
  const int c = Peek();
  if (c < 0) return c;
  if (form_ == Form::Bytes) {
    ++rawPos_;
  } else {
    ++decodedPos_;
  }
  return c;
}

}  // namespace kestrova
