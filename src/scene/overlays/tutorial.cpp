#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/effects/animator.h"
#include "engine/engine.h"
#include "flow/tall_screen.h"
#include "scene/overlays/overlays.h"
#include "scene/widgets/widgets.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

using Gui = TutorialGUI;
using Texts = LocalizationManager;

constexpr float kInnerWidth = 296;
constexpr ui::Place kHeadingPlace = ui::top(0, -30, kInnerWidth, 44);
// A tall screen gives its extra height to the card, between the title row and the buttons.
constexpr float kCardTop = 72;
constexpr float kCardBottom = 104;
/// The row of the back button and the next or continue button, from the screen's bottom.
constexpr float kButtonsY = 57;

constexpr float kControlSide = 36;
/// Between the picture of the control and the words beside it: a blank where the words stand apart from
/// it, a hair where they join it, as Japanese does.
constexpr float kBlankGap = 8;
constexpr float kJoinedGap = 3;

/// One side of the first heading, its box cut to its words; empty when the picture begins or ends the line.
struct Side {
    Label& words;
    float width;
    float gap;
};

Side side(Engine& engine, Object& heading, std::string name, std::string words, bool apart, Align align) {
    Label& label = ui::label(heading, std::move(name), ui::centre(0, 0, kInnerWidth, 44), std::move(words),
                             {.size = theme::kTitleSize, .bold = true, .align = align});
    if (label.text.empty()) return {label, 0, 0};
    // A little slack, so that the words are not judged too long for a box cut to them.
    const float width =
        std::min(std::ceil(ui::wordsWidth(engine, label)) + 2, (kInnerWidth - kControlSide) / 2);
    label.object().size.x = width;
    return {label, width, apart ? kBlankGap : kJoinedGap};
}

/// A blank or, as Russian binds the picture to its word, a no-break space.
constexpr std::string_view kBlanks[] = {" ", "\u00A0"};

bool startsApart(std::string_view words) {
    return std::ranges::any_of(kBlanks, [words](std::string_view blank) { return words.starts_with(blank); });
}

bool endsApart(std::string_view words) {
    return std::ranges::any_of(kBlanks, [words](std::string_view blank) { return words.ends_with(blank); });
}

std::string trimmed(std::string_view words) {
    constexpr std::size_t kNoBreakBytes = std::string_view{"\u00A0"}.size();
    while (startsApart(words)) words.remove_prefix(words.front() == ' ' ? 1 : kNoBreakBytes);
    while (endsApart(words)) words.remove_suffix(words.back() == ' ' ? 1 : kNoBreakBytes);
    return std::string{words};
}

/// The first heading names the joystick by its picture, which stands in the line as a word where the
/// language puts "{0}", and the whole line is centred.
Object& buildControlHeading(Engine& engine, Object& card) {
    const std::string& line = Texts::headerStringData.front();
    const std::size_t place = std::min(line.find("{0}"), line.size());
    const std::string_view before = std::string_view{line}.substr(0, place);
    const std::string_view after = std::string_view{line}.substr(std::min(place + 3, line.size()));

    Object& heading = ui::group(card, "controlHeading", kHeadingPlace);
    const Side left = side(engine, heading, "before", trimmed(before), endsApart(before), Align::right);
    const Side right = side(engine, heading, "after", trimmed(after), startsApart(after), Align::left);
    Object& control =
        ui::icon(heading, "joystick", ui::centre(0, 0, kControlSide, kControlSide), theme::kAccentText)
            .object();

    const float start = -(left.width + left.gap + kControlSide + right.gap + right.width) / 2;
    left.words.object().position.x = start + left.width / 2;
    control.position.x = start + left.width + left.gap + kControlSide / 2;
    right.words.object().position.x = control.position.x + kControlSide / 2 + right.gap + right.width / 2;
    return heading;
}

void buildCard(Gui& gui, float drop) {
    Engine& engine = gui.engine();
    Object& card = ui::panel(gui.object(), "card", ui::inset(16, kCardTop + drop, 16, kCardBottom)).object();
    const auto text = [&card](const char* name, ui::Place place, ui::TextStyle style) -> Label& {
        style.color = theme::kText;
        Label& label = ui::label(card, name, place, "", style);
        Look::of(card).enlist(Gui::kTextColor, label);
        return label;
    };
    gui.headerText = text("heading", kHeadingPlace, ui::kTitle);
    gui.controlHeading = buildControlHeading(engine, card);
    // The picture keeps the middle of whatever the heading and the words leave.
    Object& stage = ui::group(card, "stage", ui::inset(16, 52, 16, 100));
    gui.TutorialPages =
        ui::picture(stage, "picture", ui::centre(0, 0, kInnerWidth, kInnerWidth), "tutorial/page-0");

    // A page has one of these three lines.
    gui.Info1Text = text("info1", ui::bottom(0, 54, kInnerWidth, 84), {.size = 16, .bold = true});
    gui.Info2Text = text("info2", ui::bottom(0, 54, kInnerWidth, 84), {.size = 16, .bold = true});
    gui.FlareInfoText = text("flareInfo", ui::bottom(0, 54, kInnerWidth, 84), {.size = 16, .bold = true});

    for (std::size_t page = 0; page < Texts::headerStringData.size(); ++page) {
        gui.tutorialPages.push_back(fmt::format("tutorial/page-{}", page));
        gui.tutorialPages_darkMode.push_back(fmt::format("tutorial/page-{}-dark", page));
    }
}

void buildButtons(Gui& gui, float drop) {
    Object& screen = gui.object();
    Look& look = Look::of(screen);
    const ui::Action close = ui::call(gui, &Gui::OnCloseButtonClick);

    // Every page, the last too, has the same row: back, the page number, then next or continue.
    Button& back = ui::button(screen, "back", ui::bottom(-121, kButtonsY, 56, 56), {.icon = "left"},
                              ui::call(gui, &Gui::SwitchTutorialPagesBackward));
    gui.PageNoText = ui::label(screen, "page", ui::bottom(-52, kButtonsY + 2, 72, 24), "",
                               {.size = theme::kHeadingSize, .bold = true, .color = theme::kText});
    constexpr ui::Place kForwardPlace = ui::bottom(68, kButtonsY, 160, 56);
    Button& next = ui::button(screen, "next", kForwardPlace, {.face = theme::primary(), .icon = "right"},
                              ui::call(gui, &Gui::SwitchTutorialPagesForward));
    Button& skip = ui::button(screen, "skip", ui::top(108, -36 - drop, 112, 40),
                              {.text = Texts::TutorialSkipTextString}, close);
    Button& done = ui::button(screen, "continue", kForwardPlace,
                              {theme::primary(), "play", Texts::OMCContinuePlayingButton}, close);

    look.enlist(Gui::kArrowFace, back.image());
    look.enlist(Gui::kSkipFace, skip.image());
    look.enlist(Gui::kContinueFace, done.image());
    look.bind(ui::captionOf(skip), {theme::kAccentText.light, theme::kText.dark});
    look.enlist(Gui::kSkipColor, ui::captionOf(skip));
    gui.Backward = back.object();
    gui.Forward = next.object();
    gui.Skip_Play_Button = skip.object();
    gui.ContinueBtn = done.object();
}

}  // namespace

TutorialGUI& buildTutorial(Engine& engine) {
    Object& screen = ui::screen(engine.interface(), "Tutorial", Look::Rule::darkAtChristmasToo);
    auto& gui = screen.add<Gui>();
    playOnShow(screen, animations::fadeIn());
    ui::backdrop(screen, theme::page());
    const float drop = notchDrop(engine);
    ui::button(screen, "home", ui::top(-142, -36 - drop, 44, 40), {.icon = "home"},
               ui::call(gui, &Gui::onHomeButtonClick));
    ui::label(screen, "title", ui::top(-32, -34 - drop, 152, 32), Texts::TutorialTitleText,
              {.size = theme::kHeadingSize, .bold = true, .align = Align::left, .color = theme::kText});
    buildCard(gui, drop);
    buildButtons(gui, drop);
    return gui;
}

}  // namespace skyrend
