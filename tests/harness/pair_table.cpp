// Prints the pair table, one "NAME STATUS-FILE" line per pair in the table's order, for the
// scripts that write every pair's status file. Test-only; never installed.
#include <iostream>

#include "core/pair_code.h"

int main() {
  for (const kestrova::PairRow& pair : kestrova::kPairs) {
    std::cout << pair.name << ' ' << pair.statusFileName << '\n';
  }
  return std::cout.flush() ? 0 : 1;
}
