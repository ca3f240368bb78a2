/*
 * Builds the pause screen: a card with title, objectives, picture and buttons, and a separate
 * pop-up with two pages of Christmas tips. PauseGUI is added to the screen first, since the
 * helpers bind their clicks to it and leave in it the parts it has to change. The card is a
 * vertical stack, so the order of the build calls is the order from top to bottom. The tips hang
 * from the screen instead, outside that stack.
 */
#include "engine/effects/animator.h"
#include "engine/engine.h"
#include "engine/ui/stack.h"
#include "scene/overlays/overlays.h"
#include "scene/widgets/objective_widgets.h"
#include "scene/widgets/widgets.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

using Gui = PauseGUI;
using Texts = LocalizationManager;

constexpr float kCardWidth = 328;
// The card's width less the 16 units of padding that its Stack keeps on either side: 328 - 32 =
// 296.
constexpr float kInnerWidth = 296;

void buildHead(Gui& gui, Object& card) {
    Image& plate = ui::panel(card, "head", ui::centre(0, 0, kInnerWidth, 56), theme::plate(theme::kCareer));
    Object& head = plate.object();
    ui::icon(head, "pause", ui::left(28, 0, 24, 24));
    // The inset of 100 on the right keeps the title clear of the dots, which are placed from that
    // edge.
    ui::label(head, "title", ui::inset(52, 4, 100, 4), Texts::pauseText,
              {.size = theme::kTitleSize, .bold = true, .align = Align::left});
    gui.objIndicatorGo = ui::objectiveDots(head, ui::right(-12, 0, 0, 0));
    Look::of(card).enlist(Gui::kTitleFace, plate);
    // The result of get is used without a check, so the object behind the dots must carry an
    // Image.
    Look::of(card).enlist(Gui::kDotsFace, *gui.objIndicatorGo->object().get<Image>());
}

void buildButtons(Gui& gui, Object& card) {
    Look& look = Look::of(card);
    Button& resume = ui::button(card, "play", ui::centre(0, 0, kInnerWidth, 64),
                                {theme::primary(), "play", Texts::OMCContinuePlayingButton},
                                ui::call(gui, &Gui::OnCloseButtonClick));
    look.enlist(Gui::kResumeFace, resume.image());

    Object& row = ui::group(card, "buttons", ui::centre(0, 0, kInnerWidth, 56));
    // Column is -1, 0 or 1. Buttons 88 wide at a step of 104 leave gaps of 16, and 3 * 88 + 2 * 16
    // = 296 fills the row exactly; a fourth would not fit.
    const auto add = [&row](const char* name, float column, const char* glyph, ui::Action action) -> Button& {
        return ui::button(row, name, ui::centre(column * 104, 0, 88, 56), {.icon = glyph}, std::move(action));
    };
    look.enlist(Gui::kHomeFace, add("home", -1, "home", ui::call(gui, &Gui::onHomeButtonClick)).image());
    // Here the glyph is kept, not the face, so that it can be changed along with the sound.
    gui.soundButtonIcon = ui::iconOf(add("sound", 0, "sound-on", ui::call(gui, &Gui::OnSoundButtonClick)));
    const ui::Action teach = ui::call(gui, &Gui::OnTutorialButtonClick, TutorialGUI::kOnlyHide);
    look.enlist(Gui::kTutorialFace, add("tutorial", 1, "tutorial", teach).image());
}

void drawDragging(Object& sky) {
    ui::picture(sky, "plane", ui::centre(0, 28, 96, 96), "planes/xmas-normal");
    ui::icon(sky, "left", ui::centre(-84, 28, 32, 32));
    ui::icon(sky, "right", ui::centre(84, 28, 32, 32));
    ui::icon(sky, "drag", ui::centre(0, -56, 56, 56));
}

// Offsets count from the middle of the 264 by 192 sky, so a picture has to end within 132 sideways
// and 96 up or down. The second bat, at 56 and 64 tall, reaches 88.
void drawDodging(Object& sky) {
    ui::picture(sky, "plane", ui::centre(16, -40, 88, 88), "planes/xmas-normal").object().rotation = -12;
    ui::picture(sky, "bat", ui::centre(-72, 0, 64, 64), "field/bat-1");
    ui::picture(sky, "bat", ui::centre(-24, 56, 64, 64), "field/bat-2");
    ui::picture(sky, "bat", ui::centre(88, 40, 64, 64), "field/bat-3");
}

/// A page of the Christmas tips, with the arrow to the other one.
Object& buildTipPage(Gui& gui, Object& card, std::size_t index) {
    // Index 0 is the page shown at the start, with an arrow on the right; any other index gives
    // the hidden page with an arrow back on the left.
    const bool first = index == 0;
    Object& page = ui::group(card, first ? "page1" : "page2");
    page.setActive(first);
    // The same face is given for both looks, so the sky stays dark in the light one too.
    const Face night{.fill = rgb(0x24407A), .radius = 16};
    Object& sky = ui::panel(page, "sky", ui::top(0, -156, 264, 192), {night, night}).object();
    first ? drawDragging(sky) : drawDodging(sky);
    ui::label(page, "tip", ui::top(0, -284, 264, 48), Texts::christmasTips.at(index), ui::kStrong);
    // The handler gets false from the first page and true from the second. At 104 the arrow spans
    // 76 to 132, in line with the edge of the sky and 8 clear of the close button, which ends at
    // 68.
    ui::button(page, first ? "next" : "back", ui::bottom(first ? 104 : -104, 44, 56, 48),
               {.icon = first ? "right" : "left"}, ui::call(gui, &Gui::OnClickNextBackBtn, !first));
    return page;
}

void buildChristmasTips(Gui& gui) {
    const ui::Popup tips = ui::popup(gui.object(), "christmasTips", {304, 384}, Texts::tutorialString);
    Object& card = tips.card.object();
    gui.xmasTutorial = tips.root;
    gui.page1 = buildTipPage(gui, card, 0);
    gui.page2 = buildTipPage(gui, card, 1);
    // Belongs to the card and not to a page, so it stays in place when the pages change.
    ui::button(card, "close", ui::bottom(0, 44, 136, 48),
               {.face = theme::primary(), .text = Texts::closeString}, ui::call(gui, &Gui::OnClickCloseT));
}

}  // namespace

PauseGUI& buildPause(Engine& engine) {
    Object& screen = ui::screen(engine.interface(), "Pause", Look::Rule::darkAtChristmasToo);
    auto& gui = screen.add<Gui>();
    playOnShow(screen, animations::fadeIn());
    ui::backdrop(screen, theme::scrim());

    // No height is given, as it depends on what the Stack holds.
    Object& card = ui::panel(screen, "card", ui::centre(0, 0, kCardWidth, 0)).object();
    gui.card = card;
    card.add<Stack>(Axis::vertical, 16, 16);
    playOnShow(card, animations::popIn());
    buildHead(gui, card);
    gui.missionsText = ui::objectiveList(card, ui::centre(0, 0, kInnerWidth, 0));
    gui.illustration = ui::picture(card, "illustration", ui::centre(0, 0, 128, 128), "art/mode-career");
    buildButtons(gui, card);
    buildChristmasTips(gui);
    return gui;
}

}  // namespace skyrend
