#pragma once

#include <optional>
#include <string>

#include "core/text_source.h"

namespace kestrova {

// Reads the comma-separated fields of a text file from its beginning, one at a time:
// - spaces before a field are skipped (a tab is part of the value);
// - a field that starts with a double quote runs to the next double quote, commas and line
//   ends included; what stands between the closing quote and the next comma or line end is
//   skipped; a quote that never closes runs to the end of the file;
// - any other field runs to the next comma or line end (CR, LF or CR LF), blanks kept;
// - a blank line is one empty field;
// - a field is read when it ends within the first TextSource::kReadLimit bytes of the file,
//   by its comma or line end (which may be the first character after them) or by the file's
//   end; a field that goes on beyond them is not read.
class FieldReader {
 public:
  explicit FieldReader(InputFile& file) : text_(file) {}

  TextEncoding Encoding() const { return text_.Encoding(); }
  // The next field; nothing when the file ends before the field begins, or when the field does
  // not end within the limit (then PassedLimit(), which is also true once a field ended at it).
  std::optional<std::string> NextField();
  bool PassedLimit() const { return passedLimit_; }
  // When the field last read was not in quotes and ended at a comma: the rest of its line, as
  // it stands; nothing otherwise, or when the line does not end within the limit.
  std::optional<std::string> RestOfLineAfterComma();

 private:
  void SkipDelimiter();

  TextSource text_;
  bool passedLimit_ = false;
  bool endedAtUnquotedComma_ = false;
};

}  // namespace kestrova
