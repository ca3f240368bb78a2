#include "app/built_in_http.h"

#include <gtest/gtest.h>

#include "../platform/scratch_folder.h"
#include "platform/clock.h"

namespace skyrend {
namespace {

struct SetClock : platform::Clock {
    std::int64_t now = 1'700'000'000;

    std::int64_t utcSeconds() const override { return now; }
    int utcOffset() const override { return 0; }
};

TEST(BuiltInHttp, OpensItsDatabaseLateKeepsPostsAcrossStartsAndFollowsTheGamesClock) {
    const platform::ScratchFolder scratch;
    const BuiltInHttp::Options options{.dataFolder = scratch / "data", .country = "KR"};
    SetClock clock;
    {
        BuiltInHttp http(clock, options);
        const auto probe = http.get("");
        EXPECT_FALSE(probe->done);
        http.poll();
        EXPECT_TRUE(probe->done && !probe->failed());
        EXPECT_FALSE(std::filesystem::exists(options.dataFolder));
        http.post("skyrend/savegame_events.php", {{"userid", "me"}, {"planeid", "0"}, {"finalscore", "10"}});
    }
    clock.now += 7 * 86'400;
    BuiltInHttp http(clock, options);
    const auto board = http.post("skyrend/leaderboardrequest_events.php", {{"userid", "me"}});
    http.poll();
    EXPECT_NE(board->text.find(R"("award":"yes")"), std::string::npos);
    EXPECT_NE(board->text.find(R"("country":"KR")"), std::string::npos);
}

TEST(BuiltInHttp, ADamagedDatabaseFailsTheRequestAndNotTheGame) {
    const platform::ScratchFolder scratch;
    const auto file = scratch.write("service.db", std::string(4096, 'x'));
    const SetClock clock;
    BuiltInHttp http(clock, {.dataFolder = file.parent_path()});
    const auto reply = http.post("skyrend/getdeviceid.php", {{"userid", "me"}});
    http.poll();
    EXPECT_TRUE(reply->done && reply->failed());
}

}  // namespace
}  // namespace skyrend
