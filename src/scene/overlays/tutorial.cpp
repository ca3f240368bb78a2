#include <fmt/format.h>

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

/// The words on either side of the gap in the first heading, with the joystick between them.
Object& buildControlHeading(Object& card) {
    const std::string& words = Texts::headerStringData.front();
    const std::size_t gap = words.find("  ");
    const std::string before = words.substr(0, gap);
    const std::string after = words.substr(words.find_first_not_of(' ', std::min(gap, words.size() - 1)));

    Object& heading = ui::group(card, "controlHeading", kHeadingPlace);
    // The picture stands where the whole line comes out centred.
    const float alone = Texts::language == platform::Language::russian ? -104.0F : -52.0F;
    const float x = before.empty() ? alone : -28.0F;
    const float fromLeft = kInnerWidth / 2 + x;
    ui::label(heading, "before", ui::inset(0, 0, kInnerWidth - fromLeft + 28, 0), before,
              {.size = theme::kTitleSize, .bold = true, .align = Align::right});
    ui::icon(heading, "joystick", ui::centre(x, 0, 36, 36), theme::kAccentText);
    ui::label(heading, "after", ui::inset(fromLeft + 28, 0, 0, 0), after,
              {.size = theme::kTitleSize, .bold = true, .align = Align::left});
    return heading;
}

void buildCard(Gui& gui, float drop) {
    Object& card = ui::panel(gui.object(), "card", ui::inset(16, kCardTop + drop, 16, kCardBottom)).object();
    const auto text = [&card](const char* name, ui::Place place, ui::TextStyle style) -> Label& {
        style.color = theme::kText;
        Label& label = ui::label(card, name, place, "", style);
        Look::of(card).enlist(Gui::kTextColor, label);
        return label;
    };
    gui.headerText = text("heading", kHeadingPlace, ui::kTitle);
    gui.controlHeading = buildControlHeading(card);
    // The picture keeps the middle of whatever the heading and the words leave.
    Object& stage = ui::group(card, "stage", ui::inset(16, 52, 16, 100));
    gui.TutorialPages =
        ui::picture(stage, "picture", ui::centre(0, 0, kInnerWidth, kInnerWidth), "tutorial/page-0");

    // A page has one of these three lines; the last shares its row with the back button.
    gui.Info1Text = text("info1", ui::bottom(0, 54, kInnerWidth, 84), {.size = 16, .bold = true});
    gui.Info2Text = text("info2", ui::bottom(0, 54, kInnerWidth, 84), {.size = 16, .bold = true});
    gui.FlareInfoText = text("flareInfo", ui::bottom(32, 54, 228, 84), {.size = 16, .bold = true});

    for (std::size_t page = 0; page < Texts::headerStringData.size(); ++page) {
        gui.tutorialPages.push_back(fmt::format("tutorial/page-{}", page));
        gui.tutorialPages_darkMode.push_back(fmt::format("tutorial/page-{}-dark", page));
    }
}

void buildButtons(Gui& gui, float drop) {
    Object& screen = gui.object();
    Look& look = Look::of(screen);
    const ui::Action close = ui::call(gui, &Gui::OnCloseButtonClick);

    // The page places the back button and the page number itself, from these two origins.
    Object& arrows = ui::group(screen, "arrows", ui::bottom(-52, kButtonsY + 114, 0, 0));
    Object& counter = ui::group(screen, "counter", ui::bottom(-52, kButtonsY + 120, 0, 0));
    Button& back = ui::button(arrows, "back", ui::centre(0, 0, 56, 56), {.icon = "left"},
                              ui::call(gui, &Gui::SwitchTutorialPagesBackward));
    gui.PageNoText = ui::label(counter, "page", ui::centre(0, 0, 72, 24), "",
                               {.size = theme::kHeadingSize, .bold = true, .color = theme::kText});
    Button& next = ui::button(screen, "next", ui::bottom(68, kButtonsY, 160, 56),
                              {.face = theme::primary(), .icon = "right"},
                              ui::call(gui, &Gui::SwitchTutorialPagesForward));
    Button& skip = ui::button(screen, "skip", ui::top(108, -36 - drop, 112, 40),
                              {.text = Texts::TutorialSkipTextString}, close);
    Button& done = ui::button(screen, "continue", ui::bottom(0, kButtonsY, kInnerWidth, 56),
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
