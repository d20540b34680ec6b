// The field reader over arbitrary bytes in every encoding, handed out in chunks of any size:
// it must give the same fields as the plain model, never more than asked, never after the end,
// and stop reading soon after the last field asked for.
//
// Input: byte 0 is the number of fields asked for (0 to 15), byte 1 the largest chunk a read
// hands out (0: no limit); the rest is the file.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/field_reader.h"
#include "fuzz/memory_file.h"
#include "fuzz/property.h"
#include "fuzz/reference_model.h"

namespace kestrova::fuzz {
namespace {

// The reader takes the file in small blocks; it may have read this much beyond the bytes of the
// fields it returned (and the one-character look-ahead after a CR).
constexpr std::size_t kReadAheadAllowed = 1024;

void CheckFields(std::size_t fieldsAsked, std::size_t chunkLimit, const std::string& content) {
  const DecodedText decoded = Decode(content);
  FieldSplitter model(decoded);
  MemoryFile file(content, chunkLimit);
  FieldReader reader(file);
  KESTROVA_PROPERTY(reader.Encoding() == decoded.encoding, Shown(content));

  bool ended = false;
  for (std::size_t i = 0; i < fieldsAsked; ++i) {
    const std::optional<std::string> got = reader.NextField();
    const std::optional<std::string> want = model.Next();
    KESTROVA_PROPERTY(got == want, "field " + std::to_string(i + 1) + " of " + Shown(content) +
                                       ": got " + (got ? Shown(*got) : "(end)") + ", want " +
                                       (want ? Shown(*want) : "(end)"));
    KESTROVA_PROPERTY(reader.PassedLimit() == model.PassedLimit(),
                      "field " + std::to_string(i + 1) + " of " + Shown(content) +
                          (model.PassedLimit() ? ": the limit was not seen" : ": no limit"));
    if (got) KESTROVA_PROPERTY(!ended, "a field after the end: " + Shown(content));
    ended = !got;
  }

  if (!ended) {
    const std::size_t needed = decoded.FileOffsetAfter(model.Position());
    KESTROVA_PROPERTY(file.BytesHandedOut() <= needed + kReadAheadAllowed,
                      std::to_string(file.BytesHandedOut()) + " bytes read for fields ending at " +
                          std::to_string(needed));
  }
}

}  // namespace
}  // namespace kestrova::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::string content(reinterpret_cast<const char*>(data) + 2, size - 2);
  kestrova::fuzz::CheckFields(data[0] % 16, data[1], content);
  return 0;
}
