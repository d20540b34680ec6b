#pragma once

// Shared by the resource script and the program.
#define KESTROVA_ICON_ID 1

#ifdef __cplusplus
namespace kestrova {
inline constexpr int kIconResourceId = KESTROVA_ICON_ID;
}
#endif
