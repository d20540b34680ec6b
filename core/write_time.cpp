#include "core/write_time.h"

namespace kestrova {

std::string DescribeWriteTime(std::string_view fileName, WriteTime written, WriteTime now) {
  // Placeholder until the real text lands.
  const auto age = std::chrono::duration_cast<std::chrono::seconds>(now - written).count();
  return std::string(fileName) + " written " + std::to_string(age) + " s ago";
}

}  // namespace kestrova
