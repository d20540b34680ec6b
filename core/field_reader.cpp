#include "core/field_reader.h"

namespace kestrova {
namespace {

constexpr int kEnd = TextSource::kEnd;

bool IsLineEnd(int c) {
  return c == '\r' || c == '\n';
}
bool IsDelimiter(int c) {
  return c == ',' || IsLineEnd(c);
}

}  // namespace

std::optional<std::string> FieldReader::NextField() {
  if (text_.Peek() == kEnd) return std::nullopt;
  while (text_.Peek() == ' ') text_.Next();

  std::string value;
  if (text_.Peek() == '"') {
    text_.Next();
    for (int c = text_.Next(); c != kEnd && c != '"'; c = text_.Next()) {
      value += static_cast<char>(c);
    }
    while (text_.Peek() != kEnd && !IsDelimiter(text_.Peek())) text_.Next();
  } else {
    while (text_.Peek() != kEnd && !IsDelimiter(text_.Peek())) {
      value += static_cast<char>(text_.Next());
    }
  }
  SkipDelimiter();
  return value;
}

void FieldReader::SkipDelimiter() {
  const int c = text_.Next();
  if (c == '\r' && text_.Peek() == '\n') text_.Next();
}

}  // namespace kestrova
