/*
 * Records component callbacks, routine steps and delayed calls as words in one shared string, then
 * compares that string with the expected order. The fixture puts a component on an empty stage,
 * runs a frame so that its first callbacks are done, and clears the string, so a test sees only
 * what its own steps cause.
 */
#include <gtest/gtest.h>

#include "stage.h"

namespace skyrend {
namespace {

/// Writes down the calls it gets, and runs the routines under test.
struct Diarist : Component {
    explicit Diarist(std::string& diary) : diary(diary) {}

    void onCreate() override { diary += "create "; }
    void onShow() override { diary += "show "; }
    void onHide() override { diary += "hide "; }
    void onStart() override { diary += "start "; }

    Routine writeAfter(Wait wait, std::string word) {
        co_await wait;
        diary += word;
    }
    Routine hideSelf() {
        co_await nextFrame();
        setActive(false);
        diary += "hid ";
    }
    Routine goOnAfterHiding() {
        co_await hideSelf();
        diary += "went on ";
    }

    std::string& diary;
};

class Life : public testing::Test {
protected:
    Life() {
        game.frame();
        diary.clear();
    }

    // Members are built in this order and torn down in reverse, so the diary exists before the
    // component binds to it and outlives that component's last callback.
    std::string diary;
    GameDriver game = emptyStage();
    Diarist& diarist = game.engine().world().addChild("diarist").add<Diarist>(diary);
};

TEST_F(Life, HiddenComponentsAreCreatedAtOnceButShownAndStartedLater) {
    Object& screen = game.engine().interface().instantiate([&](Object& made) {
        made.setActive(false);
        made.addChild("inner").add<Diarist>(diary);
    });
    game.frame();
    EXPECT_EQ(diary, "create ");

    for (int showing = 0; showing < 2; ++showing) {
        screen.setActive(true);
        game.frame();
        screen.setActive(false);
    }
    EXPECT_EQ(diary, "create show start hide show hide ");
}

TEST_F(Life, GameTimeWaitsStandStillInAPause) {
    diarist.startRoutine(diarist.writeAfter(seconds(1), "game "));
    diarist.startRoutine(diarist.writeAfter(realSeconds(2), "real "));
    game.engine().time().scale = 0;
    game.wait(2);
    EXPECT_EQ(diary, "real ");

    // At scale 2, 0.45 real seconds make 0.9 game seconds, just short of the wait; 0.05 more
    // complete it.
    game.engine().time().scale = 2;
    game.wait(0.45F);
    EXPECT_EQ(diary, "real ");
    game.wait(0.05F);
    EXPECT_EQ(diary, "real game ");
}

TEST_F(Life, HidingEndsRoutinesButNotDelayedCalls) {
    diarist.startRoutine(diarist.writeAfter(seconds(1), "routine "));
    diarist.callAfter(1, [&] { diary += "call "; });
    // Hiding writes "hide " from inside hideSelf, which still runs on to "hid ". The routine
    // awaiting it is not resumed, so "went on " stays out even after the component is shown again.
    diarist.startRoutine(diarist.goOnAfterHiding());
    game.frame();
    diarist.setActive(true);
    game.wait(2);
    EXPECT_EQ(diary, "hide hid show call ");
}

TEST_F(Life, DestructionEmptiesHandlesAtOnceAndEndsAllWork) {
    const Handle<Diarist> handle = diarist;
    diarist.startRoutine(diarist.writeAfter(endOfFrame(), "routine "));
    diarist.callAfter(0, [&] { diary += "call "; });
    diarist.object().destroy();
    EXPECT_FALSE(handle);
    game.wait(1);
    EXPECT_EQ(diary, "");
    EXPECT_TRUE(game.engine().world().children().empty());
}

}  // namespace
}  // namespace skyrend
