/*
 * Checks that a large zeroed buffer takes up memory only where it is written, that a buffer is
 * reused while it is big enough, and that an oversized request leaves none. SetUp loads the
 * library and looks up three functions through it. The tests then pass the same buffer_ and size_
 * pair to an allocator, which updates both, and TearDown frees what is left before unloading.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

// The plugin's clearing of encoder buffers, reached as libavcodec reaches it:
// through the plugin's own libraries, loaded as the game loads them.

namespace {

using FastAlloc = void (*)(void*, unsigned int*, size_t);
using FreeAndForget = void (*)(void*);

class LazyZeroedBuffers : public ::testing::Test {
 protected:
  void SetUp() override {
    plugin_ = dlopen(TESSARA_GAME_DIR "/tessara-video.so", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(plugin_, nullptr) << dlerror();
    // libavcodec's own function, which asks libavutil for a zeroed buffer.
    paddedAlloc_ = reinterpret_cast<FastAlloc>(dlsym(plugin_, "av_fast_padded_malloc"));
    // dlsym on a handle searches that library first and then its dependencies, so the first
    // definition in that order is the one tested.
    zeroedAlloc_ = reinterpret_cast<FastAlloc>(dlsym(plugin_, "av_fast_mallocz"));
    freeAndForget_ = reinterpret_cast<FreeAndForget>(dlsym(plugin_, "av_freep"));
    ASSERT_TRUE(paddedAlloc_ && zeroedAlloc_ && freeAndForget_);
  }
  void TearDown() override {
    // The free function lives in the loaded libraries, so it must run before dlclose. gtest runs
    // TearDown even after a fatal failure in SetUp, hence the null checks.
    if (freeAndForget_) freeAndForget_(&buffer_);
    if (plugin_) dlclose(plugin_);
  }

  static size_t ResidentBytes(const uint8_t* bytes, size_t size) {
    const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    // mincore rejects an unaligned start, so the range is widened down to a page boundary. With
    // 4096-byte pages, 8192 bytes at 0x1040 become a span of 8256 from 0x1000, which needs 3
    // entries.
    const auto first = reinterpret_cast<uintptr_t>(bytes) & ~(page - 1);
    const size_t span = reinterpret_cast<uintptr_t>(bytes) + size - first;
    std::vector<unsigned char> pages((span + page - 1) / page);
    EXPECT_EQ(mincore(reinterpret_cast<void*>(first), span, pages.data()), 0);
    return page * static_cast<size_t>(std::count_if(pages.begin(), pages.end(),
                                                    [](unsigned char p) { return p & 1; }));
  }
  static bool AllZero(const uint8_t* bytes, size_t size) {
    return std::all_of(bytes, bytes + size, [](uint8_t b) { return b == 0; });
  }

  void* plugin_ = nullptr;
  FastAlloc paddedAlloc_ = nullptr;
  FastAlloc zeroedAlloc_ = nullptr;
  FreeAndForget freeAndForget_ = nullptr;
  void* buffer_ = nullptr;
  unsigned int size_ = 0;
};

constexpr size_t kPacketBytes = 64u << 20;

TEST_F(LazyZeroedBuffers, AnEncodersPacketBufferIsZeroAndHeldOnlyWhereWritten) {
  paddedAlloc_(&buffer_, &size_, kPacketBytes);
  ASSERT_NE(buffer_, nullptr);
  ASSERT_GE(size_, kPacketBytes);
  auto* bytes = static_cast<uint8_t*>(buffer_);
  // Counted before reading: a page read maps the zero page, which counts as present.
  EXPECT_LT(ResidentBytes(bytes, size_), kPacketBytes / 8);
  std::memset(bytes, 0xff, kPacketBytes / 4);
  EXPECT_GE(ResidentBytes(bytes, size_), kPacketBytes / 4);
  EXPECT_TRUE(AllZero(bytes + kPacketBytes / 4, size_ - kPacketBytes / 4));
}

TEST_F(LazyZeroedBuffers, ABufferIsKeptWhileLargeEnoughAndReplacedZeroedWhenNot) {
  zeroedAlloc_(&buffer_, &size_, 1u << 20);
  const void* first = buffer_;
  const unsigned int firstSize = size_;
  ASSERT_NE(first, nullptr);
  EXPECT_GE(firstSize, (1u << 20) + (1u << 16));  // grown by a sixteenth, as libavutil grows it
  std::memset(buffer_, 0xab, size_);
  zeroedAlloc_(&buffer_, &size_, 4096);
  EXPECT_EQ(buffer_, first);
  EXPECT_EQ(size_, firstSize);
  // One byte over the held size is the smallest request that forces a replacement.
  for (size_t wanted : {size_t{firstSize} + 1, size_t{16} << 20}) {
    zeroedAlloc_(&buffer_, &size_, wanted);
    ASSERT_NE(buffer_, nullptr);
    ASSERT_GE(size_, wanted);
    EXPECT_TRUE(AllZero(static_cast<uint8_t*>(buffer_), size_)) << wanted;
    // Dirties the buffer so that zeros in the next round cannot be left over from this one.
    std::memset(buffer_, 0xab, size_);
  }
}

TEST_F(LazyZeroedBuffers, MoreThanTheLibrariesAllowFreesTheBufferAndGivesNone) {
  zeroedAlloc_(&buffer_, &size_, 4096);
  ASSERT_NE(buffer_, nullptr);
  zeroedAlloc_(&buffer_, &size_, size_t{INT_MAX} + 1);
  EXPECT_EQ(buffer_, nullptr);
  EXPECT_EQ(size_, 0u);
}

}  // namespace
