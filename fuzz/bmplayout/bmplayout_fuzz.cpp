// Fuzzes the bitmap header reader with whole files: no crash, no read outside the head or the
// file, every accepted layout keeps its rows inside the file and its picture inside the limit,
// and a 24-bit file whose rows lie whole inside it holds all its pixel data.
#include <cstdint>
#include <cstdlib>

#include "pictures/bmplayout.h"

namespace {

constexpr std::uint64_t kLimit = 256u << 20;

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span whole(data, size);
  const auto head = whole.first(size < kBmpHeadSize ? size : kBmpHeadSize);
  const bool holdsAll = HoldsAllPixelData(whole);
  const auto layout = FindBgr24Layout(head, size, kLimit);
  if (!layout) return 0;
  Require(holdsAll == (layout->rowsPresent == layout->height));
  Require(layout->width > 0 && layout->height > 0);
  Require(layout->rowsPresent >= 0 && layout->rowsPresent <= layout->height);
  Require(layout->rowStride % 4 == 0 && layout->rowStride >= 3 * std::uint64_t(layout->width));
  Require(layout->pixelOffset <= size);
  Require(layout->rowStride * std::uint64_t(layout->rowsPresent) <= size - layout->pixelOffset);
  Require(4 * std::uint64_t(layout->width) * std::uint64_t(layout->height) <= kLimit);
  return 0;
}
