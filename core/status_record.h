#pragma once

#include <cstdint>

namespace kestrova {

using Signal = std::int16_t;

// The five fields of one status file, in file order.
struct StatusRecord {
  Signal m = 0;
  Signal a = 0;
  Signal v5 = 0;
  Signal v3 = 0;
  double profit = 0.0;
};

}  // namespace kestrova
