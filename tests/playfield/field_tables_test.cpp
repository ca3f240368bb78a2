/*
 * Checks the playfield's tables and geometry without running a game: which missile kinds join and
 * how often, where an icon for a distant target sits on the screen, and which clouds a view gets
 * from the grid. The ladders come from the game's own data file, so a change to that file can fail
 * these tests.
 */
#include <gtest/gtest.h>

#include "platform/posix/asset_folder.h"
#include "playfield/cloud_grid.h"
#include "playfield/follow_icons.h"
#include "playfield/missile_ladders.h"

namespace skyrend {
namespace {

MissileLadders ladders() {
    return MissileLadders{DataNode::load(platform::findAssetFolder() / "data/ladders.json")};
}

TEST(MissileLadders, KindsJoinStrictlyAfterTheirTimes) {
    const MissileLadders all = ladders();
    // Kinds holds the first kind and the one past the last: {1, 7} of seven means kinds 1 to 6. A
    // kind joins after its time, not at it: the clock at 30 gives two kinds, at 30.1 three.
    const struct {
        const MissileLadder& ladder;
        float clock;
        MissileLadder::Kinds ofSeven;
    } cases[] = {
        {all.career(3), 0, {}},           {all.career(3), 30, {0, 2}},     {all.career(3), 30.1F, {0, 3}},
        {all.career(5), 300, {0, 6}},  // the first levels never meet the last kind
        {all.career(5), 301, {1, 6}},     {all.career(6), 181, {0, 7}},    {all.career(500), 81, {1, 7}},
        {all.countingDown(), 31, {1, 7}}, {all.countingDown(), 5, {0, 3}}, {all.countingDown(), 0, {}},
    };
    for (const auto& [ladder, clock, kinds] : cases) EXPECT_EQ(ladder.kindsAt(clock, 7), kinds) << clock;
}

TEST(MissileLadders, IntervalsShrinkWithLevelClockAndScore) {
    const MissileLadders all = ladders();
    EXPECT_EQ(all.career(0).intervalAt(1), 9);
    EXPECT_EQ(all.career(34).intervalAt(1), 6);
    EXPECT_EQ(all.career(35).intervalAt(1), 5);
    // No interval at exactly 40 means nothing is due yet; just past it the interval is 4.
    EXPECT_EQ(all.countingUp().intervalAt(40), std::nullopt);
    EXPECT_EQ(all.countingUp().intervalAt(40.01F), 4);
    EXPECT_EQ(all.countingUp().intervalAt(999), 2);
    EXPECT_EQ(all.countingDown().intervalAt(50), 4);
    EXPECT_EQ(all.countingDown().intervalAt(30), 2);
    EXPECT_EQ(all.batInterval(99), 1);
    EXPECT_EQ(all.batInterval(400), 0.3F);
}

TEST(EdgeIcons, StayInsideTheScreenAndBelowItsNotch) {
    // On the 540 x 960 screen the margin is 35, so (-500, 2000) becomes (35, 925). At 1125 x 2436
    // it is 55, giving a top of 2381, but at x = 560, under the notch, the icon stops at 2296,
    // another 85 lower.
    const struct {
        Vec2 screen, target, icon;
    } cases[] = {
        {{540, 960}, {-500, 2000}, {35, 925}},    {{540, 960}, {900, 300}, {505, 300}},
        {{1125, 2436}, {560, 9000}, {560, 2296}}, {{1125, 2436}, {250, 9000}, {250, 2381}},
        {{1125, 2436}, {560, -9000}, {560, 55}},  {{828, 1792}, {400, 9000}, {400, 1687}},
    };
    for (const auto& [screen, target, icon] : cases) {
        EXPECT_EQ(FollowIcons::clampToScreen(target, screen), icon) << target.x << ", " << target.y;
    }
}

TEST(CloudGrid, FindsEveryCloudOfAViewAndTouchesFewOthers) {
    Random random{7};
    const CloudGrid grid{35000, 800, 5, random};
    // Asks the grid about one area but counts the clouds inside another. Asking for the whole sky
    // while counting in a small view gives the true number to hold the grid's quick answer
    // against.
    const auto survey = [&](const Rect& asked, const Rect& view) {
        std::pair<int, int> inViewAndTouched;
        grid.forEachNear(asked, [&](const CloudGrid::Cloud& cloud) {
            inViewAndTouched.first += view.contains(cloud.position) ? 1 : 0;
            ++inViewAndTouched.second;
        });
        return inViewAndTouched;
    };
    const Rect sky = Rect::around({}, {2000, 2000});
    EXPECT_EQ(survey(sky, sky).first, 35000);
    // The last centre lies outside the sky, where the right count is zero.
    for (const Vec2 centre : {Vec2{}, Vec2{-333, 208}, Vec2{795, 0}, Vec2{-5000, 5000}}) {
        const Rect view = Rect::around(centre, {14, 22});
        const auto [inView, touched] = survey(view, view);
        EXPECT_EQ(inView, survey(sky, view).first);
        // The grid may hand over some clouds just outside the view, but far fewer than all 35000.
        EXPECT_LT(touched, 80);
    }
}

}  // namespace
}  // namespace skyrend
