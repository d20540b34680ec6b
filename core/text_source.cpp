#include "core/text_source.h"

namespace kestrova {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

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
  // The encoding is told by the first three bytes at most.
  while (rawEnd_ < 3 && FillRaw()) {
  }
  const auto byte = [this](std::size_t i) { return static_cast<unsigned char>(raw_[i]); };
  if (rawEnd_ >= 3 && byte(0) == 0xEF && byte(1) == 0xBB && byte(2) == 0xBF) {
    rawPos_ = 3;
    encoding_ = TextEncoding::Utf8;
  } else if (rawEnd_ >= 2 && byte(0) == 0xFF && byte(1) == 0xFE) {
    rawPos_ = 2;
    utf16_ = true;
    encoding_ = TextEncoding::Utf8;
  } else if (rawEnd_ >= 2 && byte(1) == 0x00) {
    utf16_ = true;
    encoding_ = TextEncoding::Utf8;
  }
}

// Appends one block to the raw buffer (moving what is left to its start when it is full).
bool TextSource::FillRaw() {
  if (rawAtEnd_) return false;
  if (rawEnd_ == raw_.size()) {
    std::size_t kept = rawEnd_ - rawPos_;
    for (std::size_t i = 0; i < kept; ++i) raw_[i] = raw_[rawPos_ + i];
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

void TextSource::DecodeUtf16Unit() {
  decoded_.clear();
  decodedPos_ = 0;
  EnsureRaw(4);  // a surrogate pair at most
  const std::size_t available = rawEnd_ - rawPos_;
  if (available == 0) return;
  if (available == 1) {  // a lone last byte
    ++rawPos_;
    AppendUtf8(decoded_, kReplacement);
    return;
  }
  const auto unitAt = [this](std::size_t offset) {
    const auto low = static_cast<unsigned char>(raw_[rawPos_ + offset]);
    const auto high = static_cast<unsigned char>(raw_[rawPos_ + offset + 1]);
    return static_cast<char32_t>(low | (high << 8));
  };
  char32_t c = unitAt(0);
  rawPos_ += 2;
  if (IsHighSurrogate(c)) {
    if (available >= 4 && IsLowSurrogate(unitAt(0))) {
      c = 0x10000 + ((c - 0xD800) << 10) + (unitAt(0) - 0xDC00);
      rawPos_ += 2;
    } else {
      c = kReplacement;
    }
  } else if (IsLowSurrogate(c)) {
    c = kReplacement;
  }
  AppendUtf8(decoded_, c);
}

int TextSource::Peek() {
  if (!utf16_) {
    if (rawPos_ == rawEnd_ && !FillRaw()) return kEnd;
    return static_cast<unsigned char>(raw_[rawPos_]);
  }
  if (decodedPos_ == decoded_.size()) DecodeUtf16Unit();
  if (decodedPos_ == decoded_.size()) return kEnd;
  return static_cast<unsigned char>(decoded_[decodedPos_]);
}

int TextSource::Next() {
  const int c = Peek();
  if (c == kEnd) return kEnd;
  if (utf16_) {
    ++decodedPos_;
  } else {
    ++rawPos_;
  }
  return c;
}

}  // namespace kestrova
