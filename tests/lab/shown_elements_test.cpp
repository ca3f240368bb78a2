#include "lab/tour/shown_elements.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "scene/widgets/widgets.h"
#include "support/game_driver.h"

namespace skyrend::lab {
namespace {

constexpr platform::PixelSize kSmall{540, 960};
constexpr platform::PixelSize kTall{1125, 2436};

/// A screen built as one that mends a tall screen badly would be: on it the coin is hidden, the title is
/// anchored above the top edge and the badge is drawn at no size. Its list shows more rows there, and a plain
/// plate that it leaves out is no picture.
ShownElements shownOn(platform::PixelSize size) {
    // Words are measured only where they are drawn.
    GameDriver game{{.size = size, .draws = true, .scene = [](Engine& /*engine*/) {}}};
    const bool tall = size == kTall;
    Object& screen = ui::group(game.engine().interface(), "Results");
    ui::picture(screen, "coin", ui::top(-100, -40, 24, 24), "art/coin").object().setActive(!tall);
    ui::label(screen, "title", ui::top(0, tall ? 40 : -80, 200, 40), "Game Over", ui::kTitle);
    ui::picture(screen, "badge", ui::top(100, -40, tall ? 0 : 32, 32), "art/gift");
    ui::panel(screen, "plate", ui::bottom(0, 40, 200, 40)).object().setActive(!tall);
    Object& list = ui::group(screen, "list", ui::fill());
    for (int row = 0; row < 12; ++row) ui::label(list, "row", ui::top(0, -160 - 50 * row, 200, 24), "Noel");
    game.frame();
    return shownElements(game);
}

TEST(ShownElements, APictureOrLabelThatATallScreenHidesShrinksOrPushesOffIsLost) {
    const ShownElements small = shownOn(kSmall);
    const ShownElements tall = shownOn(kTall);
    ASSERT_LT(small.at("Results/list/row"), tall.at("Results/list/row"));
    EXPECT_EQ(lostElements(small, tall, kSmall, kTall),
              (std::vector<std::string>{
                  "Results/badge shows at 540x960 but not inside the screen at 1125x2436",
                  "Results/coin shows at 540x960 but not inside the screen at 1125x2436",
                  "Results/title shows at 540x960 but not inside the screen at 1125x2436",
              }));
    EXPECT_EQ(
        lostElements(tall, small, kTall, kSmall),
        std::vector<std::string>{fmt::format("Results/list/row shows {} times at 1125x2436 but {} inside "
                                             "the screen at 540x960",
                                             tall.at("Results/list/row"), small.at("Results/list/row"))});
}

}  // namespace
}  // namespace skyrend::lab
