// Encoders that have no packet allocator of their own (FFV1 among them) code
// each frame into a buffer sized for the worst case, which libavcodec takes
// from av_fast_mallocz: 148 bytes a pixel for FFV1, 193 MB at scale 2. The
// library's version clears it with memset, which makes every page of it
// resident, although a frame writes a few hundred kilobytes of it.
//
// This plugin loads libavcodec, so its own definition comes first when the
// library's calls are bound, and it takes the place of libavutil's for them.
// It keeps that function's contract (a buffer of at least min_size zero
// bytes, kept while it is large enough, grown by a sixteenth, freed with
// av_free) but has the kernel clear the whole pages, so that only the pages a
// frame writes are held.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

extern "C" {
#include <libavutil/mem.h>
}

namespace {

// Below this the buffer is cleared by hand: a system call is not worth it.
constexpr size_t kClearedByHand = 256 * 1024;

void Clear(uint8_t* bytes, size_t size) {
  const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto start = reinterpret_cast<uintptr_t>(bytes);
  const uintptr_t first = (start + page - 1) & ~(page - 1);
  const uintptr_t last = (start + size) & ~(page - 1);
  if (size < kClearedByHand || last <= first) {
    std::memset(bytes, 0, size);
    return;
  }
  std::memset(bytes, 0, first - start);
  std::memset(reinterpret_cast<void*>(last), 0, start + size - last);
  // Private anonymous pages given back read as zero until written.
  if (madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED) != 0) {
    std::memset(reinterpret_cast<void*>(first), 0, last - first);
  }
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void av_fast_mallocz(void* ptr,
                                                                       unsigned int* size,
                                                                       size_t min_size) {
  void* buffer = nullptr;
  std::memcpy(&buffer, ptr, sizeof buffer);
  if (min_size <= *size && (buffer || min_size == 0)) return;
  av_freep(ptr);
  *size = 0;
  // av_malloc refuses more than INT_MAX bytes unless told otherwise, which the game never does.
  if (min_size > INT_MAX) return;
  const size_t grown = std::min<size_t>(INT_MAX, min_size + min_size / 16 + 32);
  buffer = av_malloc(grown);
  if (!buffer) return;
  Clear(static_cast<uint8_t*>(buffer), grown);
  std::memcpy(ptr, &buffer, sizeof buffer);
  *size = static_cast<unsigned int>(grown);
}
