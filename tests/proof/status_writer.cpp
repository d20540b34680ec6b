// Stands in for a trading side that replaces both status files many times a second, cycling
// through three whole records whose lights tell them apart, and whose profits do too: a profit
// cut short anywhere reads as another amount (kRecords).
// It either writes each file under a temporary name in the same folder and renames it over the
// status file, as a trading side should, or rewrites the status file in place the way a
// platform's script does on every price tick: open for writing, which empties the file, write
// the line, close. A reader can then find the file empty.
//   status_writer rename|in_place FOLDER SECONDS [TIMES_A_SECOND]
// For the scripts that judge what a reader shows, it prints its records, one a line, as
// "NAME<tab>LINE<tab>LIGHTS<tab>PROFIT LINE" (the lights M to T as the check tool names them):
//   status_writer records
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

enum class Mode { Rename, InPlace };

Mode ParseMode(std::string_view text) {
  if (text == "rename") return Mode::Rename;
  if (text == "in_place") return Mode::InPlace;
  throw std::invalid_argument("unknown mode " + std::string(text));
}

std::ofstream OpenTruncated(const fs::path& path) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) throw std::runtime_error("cannot write " + path.string());
  return file;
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
    if (!(file << record.line).flush()) {
      throw std::runtime_error("cannot write " + temporary.string());
    }
  }
  fs::rename(temporary, target);
}

// The line reaches the file by one write, after the open has emptied it.
void RewriteInPlace(const fs::path& target, const Record& record) {
  std::ofstream file = OpenTruncated(target);
  if (!(file << record.line).flush()) throw std::runtime_error("cannot write " + target.string());
}

void Run(Mode mode, const fs::path& folder, double seconds, int timesASecond) {
  using Clock = std::chrono::steady_clock;
  const auto period =
      std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / timesASecond;
  const auto start = Clock::now();
  const auto end =
      start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  long replacements = 0;
  for (auto next = start; next < end; next += period) {
    std::this_thread::sleep_until(next);
    // The two pairs show different records at any moment.
    const Record& eur = kRecords[replacements % kRecords.size()];
    const Record& gbp = kRecords[(replacements + 1) % kRecords.size()];
    if (mode == Mode::Rename) {
      ReplaceByRename(folder / "StatusEURUSD.csv", eur);
      ReplaceByRename(folder / "StatusGBPUSD.csv", gbp);
    } else {
      RewriteInPlace(folder / "StatusEURUSD.csv", eur);
      RewriteInPlace(folder / "StatusGBPUSD.csv", gbp);
    }
    ++replacements;
  }
  const std::chrono::duration<double> took = Clock::now() - start;
  std::cout << "status_writer: replaced each file " << replacements << " times in " << took.count()
            << " s\n";
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc == 2 && std::string_view(argv[1]) == "records") {
    PrintRecords();
    return std::cout.flush() ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  if (argc != 4 && argc != 5) {
    std::cerr << "usage: status_writer rename|in_place FOLDER SECONDS [TIMES_A_SECOND]\n"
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
