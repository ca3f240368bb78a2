/*
 * Gives SystemOpener a shell script as its program and reads from the script's log which addresses
 * arrived. Of the ten, just the well-formed https and mailto ones do.
 */
#include "platform/posix/system_opener.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "../support/scratch_folder.h"

namespace skyrend::platform {
namespace {

TEST(SystemOpener, HandsOverOnlyWebAndMailAddressesEachAsOneUntouchedArgument) {
    const ScratchFolder folder;
    // Logs the argument count and the first argument, so an address split at a space would show a
    // count above 1.
    const auto program = folder.write("opener", "#!/bin/sh\nprintf '%s:%s\\n' $# \"$1\" >>\"$0.log\"\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    SystemOpener opener{program};

    for (const char* address :
         {"https://example.org/?a=$(id)&b=`id`;'*\"|", "", "https://", "http://example.org", "file:///bin/sh",
          "/bin/sh", "--help", "https://example.org --new-window", "https://example.org\nfile:///bin/sh",
          "mailto:help@example.org"}) {
        opener.open(address);
        // Lets the script finish its log line before the next address; with no child running, wait
        // returns at once.
        wait(nullptr);
    }
    EXPECT_EQ(folder.read("opener.log"),
              "1:https://example.org/?a=$(id)&b=`id`;'*\"|\n"
              "1:mailto:help@example.org\n");
}

}  // namespace
}  // namespace skyrend::platform
