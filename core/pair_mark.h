#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace kestrova {

// How far a pair's lights can be trusted, as the monitor cycle judges it at each poll; in
// order, from the least to the most wrong.
enum class PairCondition {
  Waiting,  // before the first poll: the lights keep their first look; a window's first mark
  Live,     // the lights show what the pair's file holds now
  Stale,    // the file has not been rewritten for longer than the stale limit
  Faulty,   // with --keep-going: the file's last read failed; the last good lights stay
};

struct PairMark {
  PairCondition condition = PairCondition::Live;
  // Stale: how long ago the monitor last saw the file rewritten.
  std::chrono::seconds age{};
  // Faulty: the failure, as the failure message names it.
  std::string failure;

  friend bool operator==(const PairMark&, const PairMark&) = default;
};

// The pair's group caption: the pair's name alone while waiting or live, else with what is wrong in
// short, such as "EUR/USD · 3 min old" or "EUR/USD · bad record".
std::string MarkedCaption(std::string_view pairName, const PairMark& mark);

// What a tooltip or an accessible description tells of the pair: `writeTime`
// (DescribeWriteTime, empty while not known), after the mark in full where the pair is not
// live: "waiting for the first reading; …", "stale, 3 min old; StatusEURUSD.csv written
// 14:02:11, 3 min ago", or "bad record: <failure>; …".
std::string DescribeMarked(const PairMark& mark, const std::string& writeTime);

// The profit line, marked while either pair is not live, as the pairs' marks say: "Profit: $251
// · old", or "· bad record" where a pair is faulty.
std::string MarkedProfitLine(const std::string& profitLine, PairCondition worst);

}  // namespace kestrova
