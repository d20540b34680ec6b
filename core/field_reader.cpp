#include "core/field_reader.h"

#include <utility>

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
  endedAtUnquotedComma_ = false;
  if (passedLimit_ || text_.Peek() == kEnd) return std::nullopt;
  while (text_.Peek() == ' ') text_.Next();

  std::string value;
  bool quoteOpen = false;
  const bool quoted = text_.Peek() == '"';
  if (quoted) {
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
  endedAtUnquotedComma_ = !quoted && text_.Peek() == ',';
  SkipDelimiter();
  return value;
}

std::optional<std::string> FieldReader::RestOfLineAfterComma() {
  if (!std::exchange(endedAtUnquotedComma_, false)) return std::nullopt;
  std::string rest;
  while (IsText(text_.Peek()) && !IsLineEnd(text_.Peek())) rest += static_cast<char>(text_.Next());
  if (text_.Peek() == TextSource::kPastLimit) return std::nullopt;
  return rest;
}

void FieldReader::SkipDelimiter() {
  const int c = text_.Next();
  if (c == '\r' && text_.Peek() == '\n') text_.Next();
}

}  // namespace kestrova
