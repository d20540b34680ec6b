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
  if (text_.Peek() == kEnd) return std::nullopt;
  while (text_.Peek() == ' ') text_.Next();

  std::string value;
  if (text_.Peek() == '"') {
    text_.Next();
    for (int c = text_.Next(); IsText(c) && c != '"'; c = text_.Next()) {
      value += static_cast<char>(c);
    }
    while (IsInField(text_.Peek())) text_.Next();
  } else {
    while (IsInField(text_.Peek())) value += static_cast<char>(text_.Next());
  }
  if (text_.Peek() == TextSource::kPastLimit) {
    passedLimit_ = true;
    return std::nullopt;
  }
  SkipDelimiter();
  return value;
}

void FieldReader::SkipDelimiter() {
  const int c = text_.Next();
  if (c == '\r' && text_.Peek() == '\n') text_.Next();
}

}  // namespace kestrova
