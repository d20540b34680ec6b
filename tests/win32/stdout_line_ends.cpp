// Linked into every test program of the Windows build: stdout in binary mode, so that the
// test list reaches ctest with plain line ends.

#include <fcntl.h>
#include <io.h>

#include <cstdio>

namespace {

const int kStdoutMode = _setmode(_fileno(stdout), _O_BINARY);

}  // namespace
