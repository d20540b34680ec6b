// The check tool's entry point and standard streams on Linux and other POSIX systems: the
// arguments and the output are the bytes they are.

#include "app/check/console.h"

namespace kestrova::check {

std::optional<std::string> WriteText(Stream stream, std::string_view utf8) {
  return WriteBytes(stream == Stream::Output ? stdout : stderr, utf8);
}

}  // namespace kestrova::check

int main(int argc, char** argv) {
  return kestrova::check::CheckMain(
      {std::vector<std::string>(argv + 1, argv + argc), kestrova::TextEncoding::Narrow, false});
}
