/*
 * Tests how edge icons are kept apart, first as plain geometry and then in a crowded game.
 * EdgeRing::spread takes the wanted places, the obstacles and the icon side, and returns one place
 * per icon in the same order. The first tests use a square ring on which results can be worked out
 * by hand. The last one stages real missiles and compares the icons with the controls on screen.
 */
#include "playfield/follow_icons.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "lab/pilot/empty_sky.h"
#include "playfield/follow_icons_layout.h"

namespace skyrend::lab {
namespace {

constexpr float kSide = 10;

/// A square ring from (0, 0) to (100, 100).
const EdgeRing kSquare{{{0, 0}, {100, 0}, {100, 100}, {0, 100}}};

Rect iconAt(Vec2 place, float side = kSide) {
    return Rect::around(place, Vec2{side});
}

// along turns a point into a position on the ring and at turns it back, so only a point already on
// the ring returns to itself. The tolerance covers rounding.
bool onRing(Vec2 point) {
    return glm::distance(kSquare.at(kSquare.along(point)), point) < 0.01F;
}

TEST(EdgeRing, AnIconSlidesAlongTheEdgeToTheNearestRoomAndRoundACorner) {
    // An icon keeps half its side plus a gap of 2 from an obstacle. For a button from 40 to 60 the
    // free places are 33 and 67: from 45 the first is nearer (12 against 22), from 56 the second
    // (11 against 23). Distance runs along the ring: from (92, 100), going round the corner to
    // (100, 88) takes 8 + 12 = 20, while the other end at 68 takes 24.
    const struct {
        const char* what;
        Vec2 wanted;
        std::vector<Rect> obstacles;
        Vec2 place;
    } cases[] = {
        {"a free place is kept", {45, 0}, {{{40, 20}, {60, 30}}}, {45, 0}},
        {"past a button to its nearer end", {45, 0}, {{{40, -5}, {60, 5}}}, {33, 0}},
        {"the far end when it is nearer", {56, 0}, {{{40, -5}, {60, 5}}}, {67, 0}},
        {"round a corner that is taken", {100, 95}, {{{90, 90}, {110, 110}}}, {100, 83}},
        {"the way round the corner when it is nearer", {92, 100}, {{{75, 95}, {110, 110}}}, {100, 88}},
        {"where it wanted when the edge is full", {45, 0}, {{{-50, -50}, {150, 150}}}, {45, 0}},
    };
    for (const auto& [what, wanted, obstacles, place] : cases) {
        const std::vector<Vec2> placed = kSquare.spread(std::vector{wanted}, obstacles, kSide);
        ASSERT_EQ(placed.size(), 1U);
        EXPECT_NEAR(placed[0].x, place.x, 0.01) << what;
        EXPECT_NEAR(placed[0].y, place.y, 0.01) << what;
    }
}

TEST(EdgeRing, IconsThatWouldOverlapSpreadApartClearOfEveryObstacle) {
    const std::vector<Rect> obstacles{{{85, 70}, {105, 80}}, {{20, 95}, {40, 105}}};
    // Nine icons want the same corner, and three more want places that obstacles already cover.
    std::vector<Vec2> wanted(9, Vec2{100, 100});
    wanted.insert(wanted.end(), {{30, 100}, {30, 100}, {100, 75}});
    const std::vector<Vec2> placed = kSquare.spread(wanted, obstacles, kSide);

    ASSERT_EQ(placed.size(), wanted.size());
    // Icons are placed in order, so an earlier one has first claim to its place.
    EXPECT_EQ(placed[0], (Vec2{100, 100})) << "the first icon keeps its place";
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_TRUE(onRing(placed[i])) << i;
        // Keeps the spreading modest: an icon sent to the far side of the square would no longer
        // point near its target.
        EXPECT_LT(glm::distance(placed[i], wanted[i]), 70) << i << " stays near its target";
        for (const Rect& obstacle : obstacles) EXPECT_FALSE(iconAt(placed[i]).overlaps(obstacle)) << i;
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(iconAt(placed[i]).overlaps(iconAt(placed[j]))) << i << " and " << j;
        }
    }
}

/// Where each shown button, plate and picture of a run's screens lies, in interface units.
std::vector<std::pair<std::string, Rect>> controlsOf(GameDriver& game) {
    std::vector<std::pair<std::string, Rect>> found;
    for (const char* screen : {"CareerDisplay", "Powers", "Controls"}) {
        forEachShown(*game.find(screen), [&](Object& object) {
            // Objects without an Image are passed over, so a bare container does not count as an
            // obstacle.
            if (object.get<Image>()) {
                found.emplace_back(pathOf(object), Rect::around(object.worldPosition(), object.rectSize()));
            }
        });
    }
    return found;
}

TEST(EdgeIcons, KeepClearOfTheControlsAndOfEachOtherInACrowdedCorner) {
    for (const platform::PixelSize size : {platform::PixelSize{540, 960}, platform::PixelSize{1125, 2436}}) {
        SCOPED_TRACE(size.height);
        GameSetup setup = seasonedPlayer(98);
        setup.size = size;
        // The shield plane adds the shield button to the controls that icons must avoid.
        setup.record = [](SaveState& record) { record.shieldPlaneSelected = true; };
        EmptySky game{setup};
        // The first three, with the pick-up at (9, 13), crowd one upper corner; the other four
        // share the two lower ones. Steering is off so that the missiles do not turn towards the
        // plane.
        const Vec2 offsets[] = {{9, 12},     {9.5F, 12.5F}, {8.5F, 13}, {9, -5.5F},
                                {-9, -5.5F}, {9, -8},       {-9, -8}};
        for (const Vec2 offset : offsets) stageMissile(game, 0, offset, 0).steeringPower = 0;
        stagePickUp(game, PickUpKind::shield, {9, 13});
        game.wait(0.1F);

        const FollowIcons& icons = *FollowIcons::instance;
        std::vector<const Sprite*> shown;
        for (const auto& icon : icons.missileIcon) shown.push_back(icon.get());
        shown.push_back(icons.bonusIcon.get());
        // The icon list also holds icons not in use, which must not take part in the comparison.
        std::erase_if(shown, [](const Sprite* icon) { return !icon->isLive(); });
        // Seven missiles and one pick-up make eight icons. Fewer would mean that a target was in
        // view or an icon was lost.
        ASSERT_EQ(shown.size(), std::size(offsets) + 1);

        const auto controls = controlsOf(game);
        // With no controls found, the overlap checks below would pass without testing anything.
        ASSERT_GE(controls.size(), 6U) << "the clock, coins, tutorial, pause, flares and shield at least";
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const Rect area = iconAt(shown[i]->object().position, shown[i]->size.x);
            for (const auto& [path, control] : controls)
                EXPECT_FALSE(area.overlaps(control)) << i << " on " << path;
            for (std::size_t j = 0; j < i; ++j) {
                EXPECT_FALSE(area.overlaps(iconAt(shown[j]->object().position, shown[j]->size.x)))
                    << i << " on " << j;
            }
        }
    }
}

}  // namespace
}  // namespace skyrend::lab
