#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/text_layout.h"
#include "scene/widgets/widgets.h"
#include "stage.h"
#include "support/square_font.h"

namespace skyrend {
namespace {

TEST(Interface, OnlyAnUncoveredUsableButtonTakesATap) {
    GameDriver game = emptyStage();
    int clicks = 0;
    Button& button =
        ui::button(game.engine().interface(), "ok", ui::top(0, -50, 100, 50), {}, [&] { ++clicks; });
    game.frame();
    const Vec2 point = button.object().worldPosition();
    game.tap("ok");
    EXPECT_EQ(clicks, 1);

    game.drag(point, {0, 0});
    game.press(point);
    game.setFocus(false);
    game.release();
    button.interactable = false;
    game.tapAt(point);
    button.interactable = true;
    ui::backdrop(game.engine().interface(), theme::scrim());
    game.frame();
    game.tapAt(point);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(game.canTap("ok"));
}

TEST(Interface, AListFollowsADragOnItsRowsCoastsAndStopsAtItsEnd) {
    GameDriver game = emptyStage();
    int clicks = 0;
    ScrollView& list =
        ui::scrollView(game.engine().interface(), "list", ui::centre(0, 0, 200, 200), Axis::vertical);
    for (int row = 0; row < 10; ++row) {
        list.addRow(
            [&](Object& made) { ui::button(made, std::to_string(row), ui::fill(), {}, [&] { ++clicks; }); },
            50);
    }
    game.frame();
    EXPECT_TRUE(game.canTap("0"));
    EXPECT_FALSE(game.canTap("5"));

    game.drag({0, -90}, {0, 90}, 0.1F);
    game.wait(2);
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(game.find("9")->worldPosition().y, -75);
}

TEST(Interface, TextWrapsThenShrinksThenIsCut) {
    struct Case {
        TextLayout::Request request;
        std::string lines;
        int size;
        bool fits;
    };
    const std::vector<Case> cases{
        {{"one two three\n", {70, 30}, 10, 5}, "one two|three|", 10, true},
        {{"あいう。えお", {30, 40}, 10, 5}, "あい|う。え|お|", 10, true},
        {{"一二三四五六七。", {60, 30}, 10, 5}, "一二三四|五六七。|", 10, true},
        {{"一二三，四五六七八。", {80, 30}, 10, 5}, "一二三，|四五六七八。|", 10, true},
        {{"unbroken", {64, 30}, 10, 5}, "unbroken|", 8, true},
        {{"far too long", {25, 6}, 10, 5}, "far …|", 5, false},
        {{"a<color=#FF0000>b</color>", {20, 12}, 10, 5, false, true}, "ab|", 10, true},
        {{"<color=#FF0000>", {150, 12}, 10, 5}, "<color=#FF0000>|", 10, true},
        // Marked phrases stay whole and the marks take no room; a phrase longer than the line still shows,
        // though it does not fit.
        {{"コインが\u200B足りません", {60, 30}, 10, 10}, "コインが|足りません|", 10, true},
        {{"一度\u200Bお試し\u200Bください", {50, 60}, 10, 10}, "一度お試し|ください|", 10, true},
        {{"パワーアップ\u200Bを", {40, 60}, 10, 10}, "パワー|アップを|", 10, false},
        {{"코인이 부족합니다", {60, 30}, 10, 10}, "코인이|부족합니다|", 10, true},
        {{"（ボーナス）", {30, 60}, 10, 10}, "（ボー|ナス）|", 10, true},
        // A no-break space holds a number to its unit and a short word to the next, even where the line
        // must be cut anywhere.
        {{"Купи за\u00A0монеты", {90, 30}, 10, 10}, "Купи|за\u00A0монеты|", 10, true},
        {{"60\u00A0секунд в\u00A0воздухе", {100, 40}, 10, 10}, "60\u00A0секунд|в\u00A0воздухе|", 10, true},
        {{"Survive (15\u00A0secs)", {110, 40}, 10, 10}, "Survive|(15\u00A0secs)|", 10, true},
        {{"Купи за\u00A0монеты", {70, 30}, 10, 5}, "Купи|за\u00A0монеты|", 7, true},
        {{"за\u00A0монеты", {30, 60}, 10, 10}, "з|а\u00A0м|оне|ты|", 10, false},
    };
    SquareFont font;
    for (const Case& expected : cases) {
        const TextLayout layout = TextLayout::make(expected.request, font);
        std::string lines;
        for (const auto& line : layout.lines) {
            for (const auto& run : line.runs) lines += run.text;
            lines += '|';
        }
        EXPECT_EQ(lines, expected.lines);
        EXPECT_EQ(layout.style.pixelSize, expected.size) << lines;
        EXPECT_EQ(layout.fits, expected.fits) << lines;
    }
}

std::string linesOf(const TextLayout& layout) {
    std::string lines;
    for (const auto& line : layout.lines) {
        for (const auto& run : line.runs) lines += run.text;
        lines += '|';
    }
    return lines;
}

/// A centred text of several lines keeps as many lines as filling them gives, at the same size, but breaks
/// them evenly where the rules allow, after a clause where that is nearly as even; text set to one side
/// keeps its lines filled.
TEST(Interface, CentredTextBreaksIntoEvenLines) {
    struct Case {
        std::string text;
        Vec2 box;
        bool balanced;
        std::string lines;
    };
    const std::vector<Case> cases{
        {"one two three four", {140, 30}, true, "one two|three four|"},
        {"one two three four", {140, 30}, false, "one two three|four|"},
        {"a bbbb ccc dd e", {60, 40}, true, "a bbbb|ccc|dd e|"},
        {"Now, fly to me", {120, 30}, true, "Now,|fly to me|"},
        {"ミサイルを\u200B十発\u200B破壊", {70, 30}, true, "ミサイルを|十発破壊|"},
        {"一二三，四五六七八。", {80, 30}, true, "一二三，|四五六七八。|"},
        {"one two three four\nfive", {140, 50}, true, "one two|three four|five|"},
        {"one two\u00A0three four", {140, 30}, true, "one two\u00A0three|four|"},
    };
    SquareFont font;
    for (const Case& expected : cases) {
        const TextLayout layout = TextLayout::make({.text = expected.text,
                                                    .box = expected.box,
                                                    .largestSize = 10,
                                                    .smallestSize = 5,
                                                    .balanced = expected.balanced},
                                                   font);
        EXPECT_EQ(linesOf(layout), expected.lines);
        EXPECT_EQ(layout.style.pixelSize, 10) << expected.lines;
        EXPECT_TRUE(layout.fits) << expected.lines;
    }
}

/// A label follows its alignment: in a box a little narrower than its words, the centred one breaks them
/// into two even lines, where the filled lines of the words set from the left leave one alone.
TEST(Interface, OnlyACentredLabelEvensItsLines) {
    GameDriver game = emptyStage();
    const auto widestLine = [&](Align align, float across) {
        Label& label = ui::label(game.engine().interface(), "words", ui::centre(0, 0, across, 60),
                                 "Press the button to deploy flares", {.size = 16, .align = align});
        return label.textArea().size().x;
    };
    const float oneLine = widestLine(Align::left, 1000);
    EXPECT_LT(widestLine(Align::centre, 0.9F * oneLine), 0.65F * oneLine);
    EXPECT_GT(widestLine(Align::left, 0.9F * oneLine), 0.75F * oneLine);
}

}  // namespace
}  // namespace skyrend
