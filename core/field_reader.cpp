#include "core/field_reader.h"

namespace kestrova {
namespace {

constexpr int kEnd = TextSource::kEnd;

// A byte of the text, rather than the end of the file or the limit.
bool IsText(int c) {
  return c >= 0;
}
bool IsLineEnd(int c) {
  return c == '\r' || c == '\n';
}
bool IsDelimiter(int c) {
  return c == ',' || IsLineEnd(c);
}
bool IsInField(int c) {
  return IsText(c) && !IsDelimiter(c);
}

}  // namespace

std::optional<std::string> FieldReader::NextField() {
  if (passedLimit_ || text_.Peek() == kEnd) return std::nullopt;
  while (text_.Peek() == ' ') text_.Next();

  std::string value;
  bool quoteOpen = false;
  if (text_.Peek() == '"') {
    text_.Next();
    int c = text_.Next();
    for (; IsText(c) && c != '"'; c = text_.Next()) value += static_cast<char>(c);
    quoteOpen = c != '"';
    while (IsInField(text_.Peek())) text_.Next();
  } else {
    while (IsInField(text_.Peek())) value += static_cast<char>(text_.Next());
  }
  if (text_.Peek() == TextSource::kPastLimit) {
    // A field that reaches the limit ends there when a comma or line end follows, outside
    // quotes; the next one would begin beyond it.
    passedLimit_ = true;
    if (quoteOpen || !IsDelimiter(text_.CharacterPastLimit())) return std::nullopt;
    return value;
  }
  SkipDelimiter();
  return value;
}

void FieldReader::SkipDelimiter() {
  const int c = text_.Next();
  if (c == '\r' && text_.Peek() == '\n') text_.Next();
}

}  // namespace kestrova
