/*
 * Lays out a small screen by hand and asks misplacedElements for its faults, first while
 * everything is in place and then after three faults were brought in. The empty first answer shows
 * that the later ones come from those changes alone.
 */
#include "lab/tour/layout_faults.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "scene/widgets/widgets.h"
#include "support/game_driver.h"

namespace skyrend::lab {
namespace {

bool mentions(const std::vector<std::string>& faults, std::string_view words) {
    // Only the start is compared, so that the expectations need not repeat the measurements that
    // follow in a fault's text.
    return std::ranges::any_of(faults, [&](const std::string& fault) { return fault.starts_with(words); });
}

TEST(LayoutFaults, AWordOffItsButtonAndAButtonUnderAnotherScreensPictureAreFaults) {
    // Words are measured only where they are drawn.
    GameDriver game{{.draws = true, .scene = [](Engine& /*engine*/) {}}};
    Object& screen = ui::group(game.engine().interface(), "Shop");
    Button& play = ui::button(screen, "play", ui::bottom(0, 60, 184, 56), {}, [] {});
    Label& caption = ui::label(play.object(), "caption", ui::centre(20, 3, 88, 36), "Play", ui::kTitle);
    ui::picture(screen, "coin", ui::bottom(-70, 60, 28, 28),
                "art/coin");  // lies on the button, as part of it
    Object& figure = ui::group(screen, "figure", ui::top(0, -40, 120, 30));
    ui::panel(figure, "plate", ui::fill());
    ui::label(figure, "amount", ui::fill(4), "1000");  // written on a sibling plate
    ui::button(screen, "home", ui::bottom(-140, 60, 56, 56), {}, [] {});
    game.frame();
    EXPECT_EQ(misplacedElements(game), std::vector<std::string>{});

    // The caption stays a child of the button but now reaches past its edge.
    caption.object().position.x += 57;
    Object& icons = ui::group(game.engine().interface(), "Icons");
    // Counted from their middles, the missile spans -127 to -93 and the home button -168 to -112,
    // an overlap of 15; the play button starts at -92 and is just missed.
    ui::picture(icons, "missile", ui::bottom(-110, 80, 34, 34), "field/edge-missile");
    ui::picture(icons, "coin", ui::bottom(40, 60, 34, 34), "field/edge-coin");
    game.frame();
    const std::vector<std::string> faults = misplacedElements(game);
    EXPECT_EQ(faults.size(), 3U);
    EXPECT_TRUE(mentions(faults, "Shop/play/caption lies at"));
    EXPECT_TRUE(mentions(faults, "Shop/home is covered by Icons/missile"));
    EXPECT_TRUE(mentions(faults, "Shop/play is covered by Icons/coin")) << "even when it lies wholly on it";
}

}  // namespace
}  // namespace skyrend::lab
