/*
 * Runs the built-in service against real files in a scratch folder, with a clock set by hand. The
 * tests poll before they read a reply.
 */
#include "app/built_in_http.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "support/scratch_folder.h"

namespace skyrend {
namespace {

struct SetClock : platform::Clock {
    std::int64_t now = 1'700'000'000;

    std::int64_t utcSeconds() const override { return now; }
    int utcOffset() const override { return 0; }
};

TEST(BuiltInHttp, OpensItsDatabaseLateKeepsPostsAcrossStartsAndFollowsTheGamesClock) {
    const ScratchFolder scratch;
    const BuiltInHttp::Options options{.dataFolder = scratch / "data", .country = "KR"};
    SetClock clock;
    {
        BuiltInHttp http(clock, options);
        const auto probe = http.get("");
        EXPECT_FALSE(probe->done);
        http.poll();
        EXPECT_TRUE(probe->done && !probe->failed());
        EXPECT_FALSE(std::filesystem::exists(options.dataFolder));
        // No poll follows before the block ends, so the score must be stored by the time the
        // object is gone.
        http.post("skyrend/savegame_events.php", {{"userid", "me"}, {"planeid", "0"}, {"finalscore", "10"}});
    }
    // Seven days on, the score of 10 must bring an award, read from the same folder by a new
    // object.
    clock.now += 7 * 86'400;
    BuiltInHttp http(clock, options);
    const auto board = http.post("skyrend/leaderboardrequest_events.php", {{"userid", "me"}});
    http.poll();
    EXPECT_NE(board->text.find(R"("award":"yes")"), std::string::npos);
    EXPECT_NE(board->text.find(R"("country":"KR")"), std::string::npos);
}

bool postSucceeds(const ScratchFolder& dataFolder) {
    const SetClock clock;
    BuiltInHttp http(clock, {.dataFolder = dataFolder.path()});
    const auto reply = http.post("skyrend/getdeviceid.php", {{"userid", "me"}});
    http.poll();
    return reply->done && !reply->failed();
}

TEST(BuiltInHttp, ADatabaseThatCannotBeOpenedFailsTheRequestAndNotTheGame) {
    const ScratchFolder scratch;
    // A directory in the place of the database file makes opening it fail.
    std::filesystem::create_directory(scratch / "service.db");
    EXPECT_FALSE(postSucceeds(scratch));
}

TEST(BuiltInHttp, ADamagedDatabaseIsKeptAsideAndANewOneBegun) {
    constexpr std::size_t kPage = 4096;
    for (const std::size_t page : {0, 2}) {
        const ScratchFolder scratch;
        ASSERT_TRUE(postSucceeds(scratch));
        // Page 0 overwrites bytes 0 to 4095 and page 2 bytes 8192 to 12287, so damage is tried at
        // the start and further in.
        const std::string damaged = scratch.read("service.db").replace(page * kPage, kPage, kPage, 'x');
        scratch.write("service.db", damaged);
        EXPECT_TRUE(postSucceeds(scratch)) << page;
        // EXPECT_TRUE keeps a failure from printing the whole binary file.
        EXPECT_TRUE(scratch.read("service.db.damaged-1") == damaged) << page;
    }
}

}  // namespace
}  // namespace skyrend
