#pragma once

// A second, deliberately plain account of how the monitor reads its files: the whole file is
// decoded at once into a string and split by index, with no blocks, no streaming and no
// look-ahead. The fuzz targets compare the real reader, which works a few bytes at a time, with
// this account.

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform.h"
#include "core/status_record.h"

namespace kestrova::fuzz {

// The reader hands out only the first this many bytes of a file.
inline constexpr std::size_t kReadLimit = 64 * 1024;

struct DecodedText {
  TextEncoding encoding = TextEncoding::Narrow;
  std::string text;
  // For each byte of `text`, the offset in the file just after the bytes it came from.
  std::vector<std::size_t> fileEnd;
  std::size_t start = 0;  // the offset of the first text byte (after a byte-order mark)

  std::size_t FileOffsetAfter(std::size_t textLength) const {
    return textLength == 0 ? start : fileEnd[textLength - 1];
  }
  // How much of `text` comes from within the first kReadLimit bytes of the file.
  std::size_t WithinLimit() const {
    std::size_t length = 0;
    while (length < text.size() && fileEnd[length] <= kReadLimit) ++length;
    return length;
  }
};

// UTF-8 by Unicode's table of code-point ranges: the first row whose range holds the code point
// gives the number of bytes and the marker bits of the first byte; every further byte carries
// six bits, the last byte the lowest six.
struct Utf8Row {
  char32_t last;
  std::size_t bytes;
  unsigned char leadMarker;
};
inline constexpr Utf8Row kUtf8Rows[] = {
    {0x7F, 1, 0x00},
    {0x7FF, 2, 0xC0},
    {0xFFFF, 3, 0xE0},
    {0x10FFFF, 4, 0xF0},
};

inline std::string Utf8Of(char32_t c) {
  std::size_t row = 0;
  while (c > kUtf8Rows[row].last) ++row;
  std::string bytes(kUtf8Rows[row].bytes, '\0');
  char32_t rest = c;
  for (std::size_t i = bytes.size() - 1; i > 0; --i) {
    bytes[i] = static_cast<char>(0x80 + rest % 64);
    rest /= 64;
  }
  bytes[0] = static_cast<char>(kUtf8Rows[row].leadMarker + rest);
  return bytes;
}

inline void AppendCodePoint(DecodedText& out, char32_t c, std::size_t fileEnd) {
  const std::string utf8 = Utf8Of(c);
  out.text += utf8;
  out.fileEnd.insert(out.fileEnd.end(), utf8.size(), fileEnd);
}

// UTF-8 mark: skipped, bytes kept. UTF-16LE or UTF-16BE mark, or a NUL second byte (UTF-16LE):
// decoded to UTF-8, broken surrogates and a lone last byte as U+FFFD. Anything else: the bytes
// as they are.
inline DecodedText Decode(std::string_view file) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(file[i]); };
  DecodedText out;
  bool utf16 = false;
  bool bigEndian = false;
  if (file.starts_with("\xEF\xBB\xBF")) {
    out.encoding = TextEncoding::Utf8;
    out.start = 3;
  } else if (file.starts_with("\xFF\xFE") || file.starts_with("\xFE\xFF")) {
    out.encoding = TextEncoding::Utf8;
    out.start = 2;
    utf16 = true;
    bigEndian = byte(0) == 0xFE;
  } else if (file.size() >= 2 && byte(1) == 0x00) {
    out.encoding = TextEncoding::Utf8;
    utf16 = true;
  }
  if (!utf16) {
    for (std::size_t i = out.start; i < file.size(); ++i) {
      out.text += file[i];
      out.fileEnd.push_back(i + 1);
    }
    return out;
  }
  const auto unit = [&](std::size_t i) {
    return bigEndian ? static_cast<char32_t>(byte(i) << 8 | byte(i + 1))
                     : static_cast<char32_t>(byte(i) | byte(i + 1) << 8);
  };
  std::size_t i = out.start;
  while (i < file.size()) {
    if (file.size() - i == 1) {
      AppendCodePoint(out, 0xFFFD, ++i);
      continue;
    }
    char32_t c = unit(i);
    i += 2;
    if (c >= 0xD800 && c <= 0xDBFF) {
      if (file.size() - i >= 2 && unit(i) >= 0xDC00 && unit(i) <= 0xDFFF) {
        c = 0x10000 + ((c - 0xD800) << 10) + (unit(i) - 0xDC00);
        i += 2;
      } else {
        c = 0xFFFD;
      }
    } else if (c >= 0xDC00 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    AppendCodePoint(out, c, i);
  }
  return out;
}

// The fields of a decoded text, one after another, by index. Only the text from within the
// read limit is looked at, and the first character after it; a field that reaches the limit's
// end is given when that character is a comma or line end outside quotes, and is the last one;
// otherwise it is not given. PassedLimit() says when the limit was reached.
class FieldSplitter {
 public:
  explicit FieldSplitter(const DecodedText& decoded)
      : text_(decoded.text.substr(0, decoded.WithinLimit())),
        truncated_(text_.size() < decoded.text.size()),
        delimiterPastLimit_(truncated_ &&
                            std::string_view(",\r\n").find(decoded.text[text_.size()]) !=
                                std::string_view::npos) {}

  std::size_t Position() const { return position_; }
  bool PassedLimit() const { return passedLimit_; }

  std::optional<std::string> Next() {
    if (passedLimit_ || (position_ == text_.size() && !truncated_)) return std::nullopt;
    const std::size_t start = text_.find_first_not_of(' ', position_);
    position_ = start == std::string::npos ? text_.size() : start;
    std::string value;
    bool quoteOpen = false;
    if (position_ < text_.size() && text_[position_] == '"') {
      const std::size_t close = text_.find('"', position_ + 1);
      quoteOpen = close == std::string::npos;
      const std::size_t end = close == std::string::npos ? text_.size() : close;
      value = text_.substr(position_ + 1, end - position_ - 1);
      position_ = close == std::string::npos ? text_.size() : close + 1;
      position_ = DelimiterFrom(position_);
    } else {
      const std::size_t end = DelimiterFrom(position_);
      value = text_.substr(position_, end - position_);
      position_ = end;
    }
    if (position_ == text_.size() && truncated_) {
      passedLimit_ = true;
      if (quoteOpen || !delimiterPastLimit_) return std::nullopt;
      return value;
    }
    if (position_ < text_.size()) {
      const bool cr = text_[position_++] == '\r';
      if (cr && position_ < text_.size() && text_[position_] == '\n') ++position_;
    }
    return value;
  }

 private:
  std::size_t DelimiterFrom(std::size_t from) const {
    const std::size_t found = text_.find_first_of(",\r\n", from);
    return found == std::string::npos ? text_.size() : found;
  }

  std::string text_;
  bool truncated_;
  bool delimiterPastLimit_;
  std::size_t position_ = 0;
  bool passedLimit_ = false;
};

// The accepted number notation, recognised by a table of states rather than by pieces, and
// handed to strtod in the C locale: [blanks] [sign] digits [point digits] [e [sign] digits]
// [blanks], the point being "." or `decimalSeparator`, with a digit before or after the point.
// Returns the text as strtod would read it, or nothing.
inline std::optional<std::string> CanonicalNumber(std::string_view text,
                                                  std::string_view decimalSeparator) {
  enum State { Lead, Signed, Whole, Point, Fraction, Exponent, ExponentSign, ExponentDigits, Tail };
  State state = Lead;
  bool digitSeen = false;
  std::string canonical;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    const bool blank = c == ' ' || c == '\t';
    const bool digit = c >= '0' && c <= '9';
    const bool sign = c == '+' || c == '-';
    const bool point =
        c == '.' || (!decimalSeparator.empty() && text.substr(i).starts_with(decimalSeparator));
    const std::size_t width = c == '.' ? 1 : point ? decimalSeparator.size() : 1;
    const auto take = [&](State next, char as) {
      canonical += as;
      state = next;
      i += width;
    };
    switch (state) {
      case Lead:
        if (blank) {
          ++i;
          continue;
        }
        [[fallthrough]];
      case Signed:
        if (state == Lead && sign) {
          take(Signed, c);
        } else if (digit) {
          digitSeen = true;
          take(Whole, c);
        } else if (point) {
          take(Point, '.');
        } else {
          return std::nullopt;
        }
        break;
      case Whole:
        if (digit) {
          take(Whole, c);
        } else if (point) {
          take(Point, '.');
        } else if (c == 'e' || c == 'E') {
          take(Exponent, 'e');
        } else if (blank) {
          state = Tail;
        } else {
          return std::nullopt;
        }
        break;
      case Point:
      case Fraction:
        if (digit) {
          digitSeen = true;
          take(Fraction, c);
        } else if (!digitSeen) {
          return std::nullopt;
        } else if (c == 'e' || c == 'E') {
          take(Exponent, 'e');
        } else if (blank) {
          state = Tail;
        } else {
          return std::nullopt;
        }
        break;
      case Exponent:
        if (sign) {
          take(ExponentSign, c);
          break;
        }
        [[fallthrough]];
      case ExponentSign:
      case ExponentDigits:
        if (digit) {
          take(ExponentDigits, c);
        } else if (state == ExponentDigits && blank) {
          state = Tail;
        } else {
          return std::nullopt;
        }
        break;
      case Tail:
        if (!blank) return std::nullopt;
        ++i;
        break;
    }
  }
  const bool complete = state == Whole || state == Tail || state == ExponentDigits ||
                        ((state == Point || state == Fraction) && digitSeen);
  if (!complete) return std::nullopt;
  return canonical;
}

// What the canonical text of a number means, by strtod.
struct ReferenceNumber {
  double value;
  bool overflowed;  // beyond the largest double: the conversion gives an infinity
  bool tiny;        // zero or below the smallest normal double: the conversion may give zero
};

inline ReferenceNumber StrtodNumber(const std::string& canonical) {
  errno = 0;
  const double value = std::strtod(canonical.c_str(), nullptr);
  const bool overflowed = std::isinf(value);
  return {value, overflowed, !overflowed && std::fabs(value) < DBL_MIN};
}

inline bool SameNumber(double got, const ReferenceNumber& want) {
  if (want.overflowed) return std::isinf(got) && std::signbit(got) == std::signbit(want.value);
  const bool identical = got == want.value && std::signbit(got) == std::signbit(want.value);
  return identical || (want.tiny && got == 0.0 && std::signbit(got) == std::signbit(want.value));
}

// Rounding to a signal, by the floating-point unit's own round-half-to-even.
inline std::optional<Signal> ReferenceSignal(double value) {
  const double whole = std::nearbyint(value);
  if (!(whole >= -32768.0 && whole <= 32767.0)) return std::nullopt;
  return static_cast<Signal>(whole);
}

}  // namespace kestrova::fuzz
