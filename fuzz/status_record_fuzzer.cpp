// A whole status file of arbitrary bytes, read the three ways the monitor reads it: the ready
// test, the record read, and a start-up and poll of the monitor cycle. Each either gives what
// the plain model of the file says or fails with a FileError naming the file and the
// field, and no file is left open.
//
// Input: byte 0 picks the regional decimal separator; the rest is the EUR/USD status file. Every
// other pair's file holds the same fixed record.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/monitor_cycle.h"
#include "core/profit_text.h"
#include "core/status_file_error.h"
#include "core/status_files.h"
#include "fakes/fake_platform.h"
#include "fakes/pair_records.h"
#include "fakes/recording_view.h"
#include "fuzz/property.h"
#include "fuzz/reference_model.h"

namespace kestrova::fuzz {
namespace {

constexpr const char* kFolder = testing::kStatusFolder;
const std::string kEurPath = testing::StatusPath(PairCode::EUR);
constexpr const char* kOthersContent = "1,0,-1,2,100.5";
constexpr double kOthersProfit = 100.5;
constexpr std::array<const char*, 5> kFieldNames{"M signal", "A signal", "V5 signal", "V3 signal",
                                                 "profit"};

// What the model says a record read gives: the record, or the start of the failure's reason.
using ModelRecord = std::variant<StatusRecord, std::string>;

ModelRecord ModelReadRecord(const std::string& content, const std::string& decimalSeparator) {
  const DecodedText decoded = Decode(content);
  FieldSplitter fields(decoded);
  std::vector<std::string> values;
  for (std::size_t i = 0; i < kFieldNames.size(); ++i) {
    std::optional<std::string> field = fields.Next();
    const std::string label = "field " + std::to_string(i + 1) + " (" + kFieldNames[i] + ")";
    if (!field && fields.PassedLimit()) return "is longer than 64 KiB before " + label;
    if (!field) return "the file ended before " + label;
    values.push_back(*field);
  }
  std::array<double, 5> numbers{};
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::string label = "field " + std::to_string(i + 1) + " (" + kFieldNames[i] + ")";
    const std::optional<std::string> canonical = CanonicalNumber(values[i], decimalSeparator);
    if (!canonical) return label + " is not a number";
    const ReferenceNumber number = StrtodNumber(*canonical);
    numbers[i] = number.value;
    const bool inRange = i < 4 ? ReferenceSignal(number.value).has_value() : !number.overflowed;
    if (!inRange) return label + " is out of range";
  }
  StatusRecord record;
  record.m = *ReferenceSignal(numbers[0]);
  record.a = *ReferenceSignal(numbers[1]);
  record.v5 = *ReferenceSignal(numbers[2]);
  record.v3 = *ReferenceSignal(numbers[3]);
  record.profit = numbers[4];
  return record;
}

std::string Describe(const StatusRecord& r) {
  char text[96];
  std::snprintf(text, sizeof text, "%d,%d,%d,%d,%.17g", r.m, r.a, r.v5, r.v3, r.profit);
  return text;
}

bool SameRecord(const StatusRecord& got, const StatusRecord& want) {
  // A profit that is zero or subnormal to strtod may come back as zero.
  const bool profitMatches =
      SameNumber(got.profit, {want.profit, false, std::fabs(want.profit) < DBL_MIN});
  return got.m == want.m && got.a == want.a && got.v5 == want.v5 && got.v3 == want.v3 &&
         profitMatches;
}

void CheckFailureNamesTheFile(const FileError& failure, const std::string& reason,
                              const std::string& shown) {
  const std::string want = kEurPath + ": " + reason;
  KESTROVA_PROPERTY(
      std::string(failure.what()).starts_with(want),
      shown + ": failed with \"" + Shown(failure.what()) + "\", want \"" + want + "\"");
}

void CheckReadyTest(testing::FakePlatform& platform, const std::string& content,
                    const std::string& shown) {
  const DecodedText decoded = Decode(content);
  FieldSplitter fields(decoded);
  const std::optional<std::string> first = fields.Next();
  try {
    const bool ready = IsStatusReady(platform, {kFolder}, PairCode::EUR).ready;
    KESTROVA_PROPERTY(first.has_value(), shown + ": ready test of an empty file did not fail");
    KESTROVA_PROPERTY(ready == (first->find_first_not_of(' ') != std::string::npos), shown);
  } catch (const FileError& failure) {
    KESTROVA_PROPERTY(!first.has_value(), shown + ": " + failure.what());
    CheckFailureNamesTheFile(failure,
                             fields.PassedLimit()
                                 ? "is longer than 64 KiB before field 1 (M signal)"
                                 : "the file ended before field 1 (M signal)",
                             shown);
  }
  KESTROVA_PROPERTY(platform.openFiles == 0, shown + ": the file was left open");
}

void CheckRecordRead(testing::FakePlatform& platform, const ModelRecord& model,
                     const std::string& shown) {
  try {
    const StatusRecord got =
        ReadStatusRecord(platform, {kFolder}, PairCode::EUR, platform.Separators()).record;
    KESTROVA_PROPERTY(
        std::holds_alternative<StatusRecord>(model),
        shown + ": read as " + Describe(got) + ", want failure " + std::get<std::string>(model));
    KESTROVA_PROPERTY(
        SameRecord(got, std::get<StatusRecord>(model)),
        shown + ": read as " + Describe(got) + ", want " + Describe(std::get<StatusRecord>(model)));
  } catch (const FileError& failure) {
    KESTROVA_PROPERTY(std::holds_alternative<std::string>(model),
                      shown + ": failed with " + failure.what());
    CheckFailureNamesTheFile(failure, std::get<std::string>(model), shown);
  }
  KESTROVA_PROPERTY(platform.openFiles == 0, shown + ": the file was left open");
}

// Start-up and two poll ticks. An empty file fails at start-up, before the poll is enabled; a
// blank first field leaves the window untouched; otherwise every tick refreshes, or the first
// one fails with the reason the record read gives, and the cycle is not driven after a failure.
void CheckCycle(testing::FakePlatform& platform, const std::string& content,
                const ModelRecord& model, const std::string& shown) {
  const DecodedText decoded = Decode(content);
  const std::optional<std::string> first = FieldSplitter(decoded).Next();
  testing::RecordingView view;
  MonitorCycle cycle(platform, view, view);
  cycle.StartMonitor();
  view.RunRetries(cycle, platform);
  KESTROVA_PROPERTY(platform.openFiles == 0, shown + ": a file was left open");
  if (!first) {
    KESTROVA_PROPERTY(view.failures.size() == 1 && view.calls.empty(), shown);
    return;
  }
  const bool ready = first->find_first_not_of(' ') != std::string::npos;
  for (int tick = 0; tick < 2 && view.failures.empty(); ++tick) {
    view.calls.clear();
    cycle.CheckStatusTick();
    view.RunRetries(cycle, platform);
    KESTROVA_PROPERTY(platform.openFiles == 0, shown + ": a file was left open");
  }
  KESTROVA_PROPERTY(cycle.IsPairReady(PairCode::EUR) == ready, shown);
  if (!ready) {
    KESTROVA_PROPERTY(view.failures.empty() && view.calls.empty(),
                      shown + ": not ready, yet the window was touched");
    return;
  }
  if (const auto* reason = std::get_if<std::string>(&model)) {
    KESTROVA_PROPERTY(
        view.failures.size() == 1 && view.failures[0].starts_with(kEurPath + ": " + *reason),
        shown + ": want the failure " + *reason);
    KESTROVA_PROPERTY(view.calls.empty(), shown + ": lights set from a record that failed");
    return;
  }
  const StatusRecord& record = std::get<StatusRecord>(model);
  KESTROVA_PROPERTY(view.failures.empty(), shown + ": failed with " + view.failures[0]);
  std::size_t ownLights = 0;
  for (Signal s : {record.m, record.a, record.v5, record.v3}) ownLights += s >= -1 && s <= 1;
  const std::size_t othersOwnLights = 3;  // 1, 0 and -1 set their lights; the 2 keeps its own
  const std::size_t expectedCalls = ownLights + 1 + (kPairs.size() - 1) * (othersOwnLights + 1) + 3;
  KESTROVA_PROPERTY(view.calls.size() == expectedCalls,
                    shown + ": " + std::to_string(view.calls.size()) + " window calls");
  const double lower = record.profit > kOthersProfit ? kOthersProfit : record.profit;
  const std::string wantLine = ProfitLine(lower, platform.separators.thousands);
  KESTROVA_PROPERTY(view.calls[expectedCalls - 3] == wantLine,
                    shown + ": shows " + view.calls[expectedCalls - 3] + ", want " + wantLine);
}

}  // namespace
}  // namespace kestrova::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kestrova;
  using namespace kestrova::fuzz;
  if (size < 1) return 0;
  const std::string content(reinterpret_cast<const char*>(data) + 1, size - 1);
  testing::FakePlatform platform;
  platform.separators =
      data[0] % 2 == 0 ? RegionalSeparators{".", ","} : RegionalSeparators{",", "."};
  platform.Write("/opt/kestrova/Path.txt", kFolder);
  testing::WriteStatusFiles(platform, {content, kOthersContent});
  const std::string shown = Quoted(content);

  CheckReadyTest(platform, content, shown);
  const ModelRecord model = ModelReadRecord(content, platform.separators.decimal);
  CheckRecordRead(platform, model, shown);
  CheckCycle(platform, content, model, shown);
  return 0;
}
