// A status record read from a real file: a one-line file, and one with a 256 MiB tail after its
// first line. Reading stops at the fifth field, so both should cost the same.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/pair_code.h"
#include "core/status_files.h"

namespace {

namespace fs = std::filesystem;

class StatusFolder {
 public:
  StatusFolder() : path_(fs::temp_directory_path() / "kestrova-bench") {
    fs::create_directories(path_);
    Write(kestrova::PairCode::EUR, 0);
    Write(kestrova::PairCode::GBP, std::size_t{256} << 20);
    // Written back now, so that the kernel is not still flushing the tail during the first
    // benchmark.
    ::sync();
  }
  ~StatusFolder() { fs::remove_all(path_); }

  kestrova::EncodedText Prefix() const { return {path_.string() + "/"}; }

 private:
  void Write(kestrova::PairCode pair, std::size_t tailBytes) {
    std::ofstream out(path_ / kestrova::PairOf(pair).statusFileName, std::ios::binary);
    out << "1,0,-1,1,250.75\n";
    const std::string block(1 << 20, '7');
    for (std::size_t written = 0; written < tailBytes; written += block.size()) out << block;
  }

  fs::path path_;
};

const StatusFolder& Folder() {
  static const StatusFolder folder;
  return folder;
}

void ReadRecord(benchmark::State& state, kestrova::PairCode code) {
  const auto platform = kestrova::MakeSystemPlatform();
  const kestrova::EncodedText prefix = Folder().Prefix();
  for (auto _ : state) {
    benchmark::DoNotOptimize(kestrova::ReadStatusRecord(*platform, prefix, code, {}));
  }
}

void BM_RecordReadOneLine(benchmark::State& state) {
  ReadRecord(state, kestrova::PairCode::EUR);
}
void BM_RecordRead256MiBTail(benchmark::State& state) {
  ReadRecord(state, kestrova::PairCode::GBP);
}

BENCHMARK(BM_RecordReadOneLine);
BENCHMARK(BM_RecordRead256MiBTail);

}  // namespace
