#include "app/check/text_view.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <sstream>
#include <string>

#include "core/write_time.h"

namespace kestrova {
namespace {

TEST(TextView, PrintsEachLightByItsLetter) {
  TextView view;
  // The index is the place in the printed order M, A, V5, V3, T: 0 is M, 2 is V5 and 4 is T.
  view.SetLightColour(PairCode::EUR, 0, kGreen);
  view.SetLightColour(PairCode::EUR, 2, kRed);
  view.SetLightColour(PairCode::GBP, 4, kGreen);
  view.SetProfitText("Profit: ($35)");
  std::ostringstream shown;
  view.PrintDisplay(shown);
  // Every other pair's lights keep their first colour.
  const std::map<PairCode, std::string> lines{
      {PairCode::EUR, "M green, A light-yellow, V5 red, V3 light-yellow, T light-yellow"},
      {PairCode::GBP, "M light-yellow, A light-yellow, V5 light-yellow, V3 light-yellow, T green"}};
  std::string expected;
  // Walking kPairs fixes the order of the lines, and a pair missing from the map falls back to
  // five light-yellow lights, so a pair added to kPairs needs no new entry here.
  for (const PairRow& pair : kPairs) {
    const auto set = lines.find(pair.code);
    expected += std::string(pair.name) + " lights: " +
                (set != lines.end() ? set->second
                                    : "M light-yellow, A light-yellow, V5 light-yellow, "
                                      "V3 light-yellow, T light-yellow") +
                "\n";
  }
  EXPECT_EQ(shown.str(), expected + "Profit: ($35)\n");
}

// A signal that kept its light's colour is a note, with the details or without them, until a
// later record sets that light; the notes go in the pairs' order, then the lights'.
TEST(TextView, NotesEachSignalThatKeptItsLightsColour) {
  TextView view;
  view.KeepLightColour(PairCode::GBP, 3, -7);
  view.KeepLightColour(PairCode::EUR, 1, 2);
  view.KeepLightColour(PairCode::EUR, 0, 5);
  view.SetLightColour(PairCode::EUR, 0, kGreen);
  const std::string notes =
      "note: StatusEURUSD.csv field 2 (A signal) is 2, which has no colour: the EUR/USD A light "
      "keeps its colour\n"
      "note: StatusGBPUSD.csv field 4 (V3 signal) is -7, which has no colour: the GBP/USD V3 "
      "light keeps its colour\n";
  for (const bool all : {false, true}) {
    std::ostringstream told;
    view.PrintDetails(told, WriteTime{}, all);
    EXPECT_EQ(told.str(), notes) << all;
  }
}

// The details tell only what the cycle told: the Path.txt read, and one line for each status
// file whose write time it told, the latest, in the pairs' order.
TEST(TextView, DetailsNameThePathFileAndEachStatusFilesWriteTime) {
  const WriteTime now =
      std::chrono::sys_days(std::chrono::year(2026) / 12 / 24) + std::chrono::hours(9);
  const WriteTime eur = now - std::chrono::minutes(3);
  const WriteTime gbp = now - std::chrono::seconds(5);
  const struct {
    const char* name;
    // A plain function pointer takes only lambdas without captures, so the two write times come in
    // as arguments.
    void (*tell)(TextView&, WriteTime, WriteTime);
    std::string details;
  } cases[] = {
      {"nothing told", [](TextView&, WriteTime, WriteTime) {}, ""},
      {"Path.txt only",
       [](TextView& view, WriteTime, WriteTime) { view.SetPathFile("/opt/kestrova/Path.txt"); },
       "Path.txt: /opt/kestrova/Path.txt\n"},
      {"both files, GBP/USD told first and EUR/USD twice",
       [](TextView& view, WriteTime eurTime, WriteTime gbpTime) {
         view.SetPathFile("/opt/kestrova/Path.txt");
         view.SetWriteTime(PairCode::GBP, gbpTime);
         // EUR/USD is told 07:57 and then 08:57, with `now` at 09:00; only the second may show.
         view.SetWriteTime(PairCode::EUR, eurTime - std::chrono::hours(1));
         view.SetWriteTime(PairCode::EUR, eurTime);
       },
       "Path.txt: /opt/kestrova/Path.txt\n" + DescribeWriteTime("StatusEURUSD.csv", eur, now) +
           "\n" + DescribeWriteTime("StatusGBPUSD.csv", gbp, now) + "\n"},
      {"GBP/USD only",
       [](TextView& view, WriteTime, WriteTime gbpTime) {
         view.SetWriteTime(PairCode::GBP, gbpTime);
       },
       DescribeWriteTime("StatusGBPUSD.csv", gbp, now) + "\n"},
  };
  for (const auto& [name, tell, details] : cases) {
    TextView view;
    tell(view, eur, gbp);
    std::ostringstream told;
    view.PrintDetails(told, now, true);
    EXPECT_EQ(told.str(), details) << name;
  }
}

// A status file of a pair marked stale is a note, with the details or without them, in the
// window's words; a live one is told only with the details.
TEST(TextView, StaleStatusFilesAreNotesWithOrWithoutTheDetails) {
  const WriteTime now = std::chrono::sys_days(std::chrono::year(2026) / 12 / 24);
  const WriteTime young = now - std::chrono::seconds(59);
  const WriteTime old = now - std::chrono::seconds(61);
  TextView view;
  view.SetPathFile("/opt/kestrova/Path.txt");
  view.SetWriteTime(PairCode::EUR, young);
  view.SetWriteTime(PairCode::GBP, old);
  view.SetPairMark(PairCode::EUR, {});
  view.SetPairMark(PairCode::GBP, {PairCondition::Stale, std::chrono::seconds(61), {}});
  const std::string note =
      "note: stale, 1 min old; " + DescribeWriteTime("StatusGBPUSD.csv", old, now) + "\n";
  for (const bool all : {false, true}) {
    std::ostringstream told;
    view.PrintDetails(told, now, all);
    EXPECT_EQ(told.str(), all ? "Path.txt: /opt/kestrova/Path.txt\n" +
                                    DescribeWriteTime("StatusEURUSD.csv", young, now) + "\n" + note
                              : note);
  }
}

}  // namespace
}  // namespace kestrova
