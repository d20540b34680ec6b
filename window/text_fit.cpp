#include "window/text_fit.h"

#include <algorithm>
#include <vector>

namespace kestrova::layout {

namespace {

bool StartsCharacter(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// The byte lengths of the text's beginnings that end between whole UTF-8 characters, shortest
// first: 0, the first character, the first two, ... up to all but the last character.
std::vector<std::size_t> Beginnings(std::string_view text) {
  std::vector<std::size_t> lengths;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (StartsCharacter(text[at])) lengths.push_back(at);
  }
  if (lengths.empty()) lengths.push_back(0);
  return lengths;
}

std::string CutShort(std::string_view text, std::size_t length) {
  return std::string(text.substr(0, length)) + std::string(kEllipsis);
}

}  // namespace

FittedText FitText(std::string_view text, int width, int pointSize, int floorPointSize,
                   const MeasureText& measure) {
  const int floor = std::min(pointSize, floorPointSize);
  for (int size = pointSize; size >= floor; --size) {
    if (measure(text, size) <= width) return {std::string(text), size};
  }
  // The longest beginning that fits with the ellipsis; a longer one is never narrower.
  const std::vector<std::size_t> lengths = Beginnings(text);
  const auto fits = [&](std::size_t length) {
    return measure(CutShort(text, length), floor) <= width;
  };
  const auto first_too_wide = std::partition_point(lengths.begin() + 1, lengths.end(), fits);
  return {CutShort(text, *(first_too_wide - 1)), floor};
}

}  // namespace kestrova::layout
