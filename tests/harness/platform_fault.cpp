// A link seam for test programs: linked before the core library, this definition of
// MakeSystemPlatform stands in for the system's (the linker then takes no platform from the
// library), and it throws. A monitor's own main, built unchanged with it, meets a fault at
// start-up, before its event loop. Test-only; never in a shipped program.
#include <memory>
#include <stdexcept>

#include "core/platform.h"

namespace kestrova {

std::unique_ptr<Platform> MakeSystemPlatform() {
  throw std::runtime_error("an injected fault before the event loop");
}

}  // namespace kestrova
