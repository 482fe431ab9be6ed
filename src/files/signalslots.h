// Between the names that RemoveOnSignal keeps (signalcleanup.cpp) and the handler of the system's
// half, which removes them when the process is ended.
#pragma once

#include <cstddef>
#include <filesystem>

// The longest native name a slot keeps, its terminating zero included: PATH_MAX on Linux, and on
// Windows more than MAX_PATH, as a name beginning \\?\ may be longer.
inline constexpr std::size_t kSlotNameMax = 4096;

// Puts the system's handler in place, which calls RemoveArmedNames; in the system's half.
void InstallRemovalHandler();

// Calls `remove` with the name of every armed slot; for the handler, which may neither allocate
// nor lock.
void RemoveArmedNames(void (*remove)(const std::filesystem::path::value_type* name));
