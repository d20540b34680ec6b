// Stands in for a trading side that replaces both status files many times a second, cycling
// through three whole records whose lights tell them apart, and whose profits do too: a profit
// cut short anywhere reads as another amount (kRecords).
// It either writes each file under a temporary name in the same folder and renames it over the
// status file, as a trading side should, or rewrites the status file in place the way a
// platform's script does on every price tick: open for writing, which empties the file, write
// the line, close. A reader can then find the file empty. Or, unpaused, it rewrites them in
// place as fast as it can, never pausing, and keeps each file empty for most of each rewrite, as
// a script's runtime does (Python's open(f, "w").write(line) in a loop): it works on the lines
// for kUnpausedEmptyTime after the opens have emptied both files, then writes them.
// TIMES_A_SECOND is for the other two modes.
//   status_writer rename|in_place|unpaused FOLDER SECONDS [TIMES_A_SECOND]
// For the scripts that judge what a reader shows, it prints its records, one a line, as
// "NAME<tab>LINE<tab>LIGHTS<tab>PROFIT LINE" (the lights M to T as the check tool names them):
//   status_writer records
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

namespace {

namespace fs = std::filesystem;

// A record as written, and what a reader of it shows.
struct Record {
  std::string_view name;
  std::string_view line;
  std::string_view lights;
  std::string_view profitLine;
};
constexpr std::array<Record, 3> kRecords{{
    {"ones", "1,1,1,1,1234.5\r\n", "green green green green green", "Profit: $1,235"},
    {"minus_ones", "-1,-1,-1,-1,-2345.5\r\n", "red red red red red", "Profit: ($2,346)"},
    {"zeros", "0,0,0,0,3456.5\r\n", "light-yellow light-yellow light-yellow light-yellow red",
     "Profit: $3,457"},
}};

void PrintRecords() {
  for (const Record& record : kRecords) {
    const std::string_view line = record.line.substr(0, record.line.find('\r'));
    std::cout << record.name << '\t' << line << '\t' << record.lights << '\t' << record.profitLine
              << '\n';
  }
}

std::ofstream OpenTruncated(const fs::path& path) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) throw std::runtime_error("cannot write " + path.string());
  return file;
}

void Write(std::ofstream& file, const fs::path& target, const Record& record) {
  if (!(file << record.line).flush()) throw std::runtime_error("cannot write " + target.string());
}

void ReplaceByRename(const fs::path& target, const Record& record) {
  fs::path temporary = target;
  // Built by appending: GCC 12 warns of an overlap (-Wrestrict) where a literal comes first.
  std::string name(1, '.');
  name += target.filename().string();
  name += ".tmp";
  temporary.replace_filename(name);
  {
    std::ofstream file = OpenTruncated(temporary);
    Write(file, temporary, record);
  }
  fs::rename(temporary, target);
}

// The line reaches the file by one write, after the open has emptied it.
void RewriteInPlace(const fs::path& target, const Record& record) {
  std::ofstream file = OpenTruncated(target);
  Write(file, target, record);
}

// Each mode's one rewrite of both files.
void ReplaceBothByRename(const fs::path& folder, const Record& eur, const Record& gbp) {
  ReplaceByRename(folder / "StatusEURUSD.csv", eur);
  ReplaceByRename(folder / "StatusGBPUSD.csv", gbp);
}

void RewriteBothInPlace(const fs::path& folder, const Record& eur, const Record& gbp) {
  RewriteInPlace(folder / "StatusEURUSD.csv", eur);
  RewriteInPlace(folder / "StatusGBPUSD.csv", gbp);
}

// The unpaused writer empties both files, works on their lines for this long, busy and without a
// pause, and writes them: each file is empty for most of each rewrite.
constexpr std::chrono::microseconds kUnpausedEmptyTime{50};

void RewriteBothHeldEmpty(const fs::path& folder, const Record& eur, const Record& gbp) {
  const fs::path eurPath = folder / "StatusEURUSD.csv", gbpPath = folder / "StatusGBPUSD.csv";
  std::ofstream eurFile = OpenTruncated(eurPath), gbpFile = OpenTruncated(gbpPath);
  const auto write = std::chrono::steady_clock::now() + kUnpausedEmptyTime;
  while (std::chrono::steady_clock::now() < write) {
  }
  Write(eurFile, eurPath, eur);
  Write(gbpFile, gbpPath, gbp);
}

struct Mode {
  std::string_view name;
  void (*rewrite)(const fs::path& folder, const Record& eur, const Record& gbp);
  bool paused;  // between rewrites, TIMES_A_SECOND of them
};
constexpr Mode kModes[] = {
    {"rename", ReplaceBothByRename, true},
    {"in_place", RewriteBothInPlace, true},
    {"unpaused", RewriteBothHeldEmpty, false},
};

const Mode& ParseMode(std::string_view text) {
  for (const Mode& mode : kModes) {
    if (mode.name == text) return mode;
  }
  throw std::invalid_argument("unknown mode " + std::string(text));
}

// A rewrite that takes this long or longer, such as one the system held off the processor while
// the files were empty, is told as "stalled FROM TO" (the system clock's milliseconds since
// 1970) at once: a reader may fail beside it, as a writer that keeps a file empty for longer
// than the monitor waits makes it fail.
constexpr std::chrono::milliseconds kStalled{10};

void Run(const Mode& mode, const fs::path& folder, double seconds, int timesASecond) {
  using Clock = std::chrono::steady_clock;
  const auto period =
      std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / timesASecond;
  const auto start = Clock::now();
  const auto end =
      start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  long replacements = 0;
  Clock::duration longest{};  // of one rewrite of both files
  for (auto next = start; (mode.paused ? next : Clock::now()) < end; next += period) {
    if (mode.paused) std::this_thread::sleep_until(next);
    // The two pairs show different records at any moment.
    const auto rewriting = Clock::now();
    const auto wallRewriting = std::chrono::system_clock::now();
    mode.rewrite(folder, kRecords[replacements % kRecords.size()],
                 kRecords[(replacements + 1) % kRecords.size()]);
    const Clock::duration took = Clock::now() - rewriting;
    longest = std::max(longest, took);
    if (took >= kStalled) {
      const auto from =
          std::chrono::duration_cast<std::chrono::milliseconds>(wallRewriting.time_since_epoch());
      std::cout << "stalled " << from.count() << ' '
                << (from + std::chrono::duration_cast<std::chrono::milliseconds>(took)).count()
                << std::endl;
    }
    ++replacements;
  }
  const std::chrono::duration<double> took = Clock::now() - start;
  const std::chrono::duration<double, std::milli> longestMs = longest;
  std::cout << "status_writer: replaced each file " << replacements << " times in " << took.count()
            << " s, the longest rewrite " << longestMs.count() << " ms\n";
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc == 2 && std::string_view(argv[1]) == "records") {
    PrintRecords();
    return std::cout.flush() ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  if (argc != 4 && argc != 5) {
    std::cerr << "usage: status_writer rename|in_place|unpaused FOLDER SECONDS [TIMES_A_SECOND]\n"
                 "       status_writer records\n";
    return EXIT_FAILURE;
  }
  try {
    const int timesASecond = argc == 5 ? std::stoi(argv[4]) : 100;
    if (timesASecond <= 0) throw std::invalid_argument("TIMES_A_SECOND must be positive");
    Run(ParseMode(argv[1]), argv[2], std::stod(argv[3]), timesASecond);
  } catch (const std::exception& error) {
    std::cerr << "status_writer: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
