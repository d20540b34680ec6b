#pragma once

#include <string>

#include "core/status_file_error.h"

namespace kestrova::testing {

// What a call throws, or "" when it throws nothing.
template <typename Call>
std::string FailureOf(Call call) {
  try {
    call();
  } catch (const FileError& failure) {
    return failure.what();
  }
  return "";
}

}  // namespace kestrova::testing
