#include "platform/memory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace skyrend::platform {
namespace {

/// What the system has given the process.
long residentKibibytes() {
    std::ifstream status{"/proc/self/status"};
    for (std::string word; status >> word && word != "VmRSS:";) continue;
    long kibibytes = 0;
    status >> kibibytes;
    return kibibytes;
}

TEST(MemoryTest, WhatIsFreedAmidTheHeapGoesBackToTheSystem) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer holds freed memory itself";
#endif
    constexpr std::size_t kBlocks = 32 * 1024;
    constexpr std::size_t kBlockBytes = 1024;
    constexpr long kFreedKibibytes = kBlocks * kBlockBytes / 1024;
    std::vector<std::vector<char>> blocks(kBlocks);
    for (std::vector<char>& block : blocks) block.assign(kBlockBytes, 'x');
    // The last block is kept, so that what is freed lies below it and the heap cannot simply shrink.
    const std::vector<char> kept(kBlockBytes, 'y');
    blocks = {};

    const long held = residentKibibytes();
    returnFreeMemory();
    EXPECT_LT(residentKibibytes(), held - kFreedKibibytes / 2);
    EXPECT_EQ(kept.back(), 'y');
}

}  // namespace
}  // namespace skyrend::platform
