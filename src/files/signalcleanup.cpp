// The names that pending files leave to the handler, on every system: a fixed table of slots, each
// claimed, filled and only then armed, so that the handler reads whole names without a lock.
#include "files/signalcleanup.h"

#include <array>
#include <atomic>
#include <cstring>

#include "files/signalslots.h"

namespace {

// A build and a set load each keep one name at a time; a few more slots spare threads a wait.
constexpr std::size_t kSlotCount = 8;

enum SlotState : int { kFree, kFilling, kArmed };

struct Slot {
  std::atomic<int> state{kFree};
  std::filesystem::path::value_type name[kSlotNameMax]{};
};
static_assert(std::atomic<int>::is_always_lock_free, "the handler reads the slots' state");

std::array<Slot, kSlotCount> slots;

int Claim(const std::filesystem::path& name) {
  const std::filesystem::path::string_type& native = name.native();
  if (native.size() >= kSlotNameMax) return -1;
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    int expected = kFree;
    if (!slots[i].state.compare_exchange_strong(expected, kFilling)) continue;
    std::memcpy(slots[i].name, native.c_str(), (native.size() + 1) * sizeof(native[0]));
    slots[i].state.store(kArmed);
    return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

void RemoveArmedNames(void (*remove)(const std::filesystem::path::value_type* name)) {
  for (Slot& slot : slots) {
    if (slot.state.load() == kArmed) remove(slot.name);
  }
}

RemoveOnSignal::RemoveOnSignal(const std::filesystem::path& name) : slot_(Claim(name)) {
  if (slot_ >= 0) InstallRemovalHandler();
}

RemoveOnSignal::~RemoveOnSignal() {
  if (slot_ >= 0) slots[static_cast<std::size_t>(slot_)].state.store(kFree);
}
