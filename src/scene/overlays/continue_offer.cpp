#include <algorithm>
#include <cmath>

#include "engine/effects/animator.h"
#include "engine/engine.h"
#include "engine/ui/stack.h"
#include "run/count_down.h"
#include "scene/flight/flight_scene.h"
#include "scene/overlays/overlays.h"
#include "scene/widgets/widgets.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

using Gui = OneMoreChanceGUI;
using Texts = LocalizationManager;

constexpr float kInnerWidth = 272;
constexpr float kBarY = -32;
constexpr float kNotchHeight = 28;
constexpr float kDeclineHeight = 48;
constexpr float kDeclineMargin = 16;
constexpr float kOptionHeight = 56;
constexpr float kPictureSide = 64;
constexpr float kGap = 8;
constexpr float kCardPadding = 16;

/// The figures of the top bar end this far below the screen's top edge.
constexpr float kBarBottom = kBarY - 16;
/// A thumb that steers again lands on the joystick or within a finger's width of it, up to this far above
/// the screen's bottom edge. No control of the offer may lie there.
constexpr float kThumbReach =
    flight::kJoystickPlace.position.y + flight::kJoystickPlace.size.y / 2 + ui::kTouchSize;
/// The cards stand in the band between the two, the tallest filling it but for the margin below its last
/// control, which holds nothing to tap.
constexpr float kCardY = (kBarBottom + kThumbReach) / 2 - kCardPadding / 2;
/// The Christmas run is steered without the joystick, and its own counters hang over the offer's top.
constexpr float kChristmasCardY = 0;

/// A holder in the top bar for an element that a notched screen puts at `tallY`, just clear of the notch.
Object& barSlot(Gui& gui, Object& parent, std::string name, float x, Vec2 size, float tallY) {
    const float y = tallY + kNotchHeight;
    Object& origin = ui::group(parent, name + "Origin", ui::top(x, kBarY - y, 0, 0));
    Object& slot = ui::group(origin, std::move(name), ui::centre(0, y, size.x, size.y));
    gui.tallPlaces.push_back({slot, tallY});
    return slot;
}

Label& figure(Object& slot) {
    Object& plate = ui::panel(slot, "plate", ui::fill(), theme::chip()).object();
    return ui::label(plate, "figure", ui::inset(32, 4, 8, 4), "", ui::kStrong);
}

void buildBackdrop(Object& screen) {
    ui::backdrop(screen, {{.fill = rgb(0x4DB4F7)}, theme::page().dark});
    const Themed<Color> glow{kWhite.withAlpha(0.6F), theme::kCareer.withAlpha(0.4F)};
    ui::rays(screen, ui::centre(0, kCardY, 880, 880), glow, 40);
}

void buildTopBar(Gui& gui) {
    Object& screen = gui.object();
    Object& clock = ui::group(screen, "clockPlate");
    gui.clockPlate = clock;
    gui.scoreText = figure(barSlot(gui, clock, "clock", -112, {104, 32}, -31));
    ui::picture(barSlot(gui, clock, "timer", -147, {24, 24}, -26), "picture", ui::fill(), "art/stopwatch");

    Object& coins = ui::group(screen, "coinPlate");
    gui.coinPlate = coins;
    gui.specialPointsText = figure(barSlot(gui, coins, "coins", 112, {104, 32}, -53));
    ui::picture(barSlot(gui, coins, "coin", 77, {24, 24}, -40), "picture", ui::fill(), "art/coin");

    gui.levelbg = ui::panel(barSlot(gui, screen, "badge", 0, {104, 32}, -64), "level", ui::fill(),
                            theme::plate(theme::kCareer));
    gui.currentLevel = ui::label(gui.levelbg->object(), "name", ui::fill(6), "",
                                 {.bold = true, .color = Themed<Color>{kWhite, kWhite}});
    Look::of(screen).enlist(Gui::kLevelFace, *gui.levelbg);
    Look::of(screen).enlist(Gui::kLevelColor, *gui.currentLevel);
}

Object& column(Object& parent, std::string name, float gap) {
    Object& group = ui::group(parent, std::move(name), ui::centre(0, 0, kInnerWidth, 0));
    group.add<Stack>(Axis::vertical, gap);
    return group;
}

void buildOr(Object& parent) {
    const Themed<Face> line{{.fill = rgb(0xD5E1F0)}, {.fill = rgb(0x2F4068)}};
    Object& row = ui::group(parent, "or", ui::centre(0, 0, kInnerWidth, 16));
    ui::panel(row, "line", ui::left(56, 0, 104, 1), line);
    ui::panel(row, "line", ui::right(-56, 0, 104, 1), line);
    ui::label(row, "word", ui::centre(0, 0, 48, 16), Texts::orString, ui::kNote);
}

/// A wide button with a second, smaller line.
Button& option(Object& parent, std::string name, const ui::ButtonStyle& style, const std::string& note,
               ui::Action action) {
    Button& button = ui::button(parent, std::move(name), ui::centre(0, 0, kInnerWidth, kOptionHeight),
                                {style.face, style.icon}, std::move(action));
    ui::iconOf(button).object().anchor = {-0.5F, 0};
    ui::iconOf(button).object().position.x = 28;
    ui::label(button.object(), "caption", ui::inset(48, 5, 48, 27), style.text, {.size = 16, .bold = true});
    ui::label(button.object(), "note", ui::inset(48, 29, 48, 9), note, {.size = theme::kSmallSize});
    return button;
}

void buildVideo(Gui& gui, Object& card, Object& options) {
    Object& video = column(options, "videoOption", 8);
    buildOr(video);
    option(video, "video", {theme::video(), "video", Texts::OMCFirstPopupWatchVideoText},
           Texts::OMCExtraLifeText, &Gui::OnOneMoreChanceVideoButtonClick);
    gui.videoOption = video;
    gui.noVideosText =
        ui::label(options, "noVideos", ui::centre(0, 0, kInnerWidth, 24), Texts::OMCNoVideosText, ui::kNote)
            .object();
    gui.options = options;

    Object& after = column(card, "afterVideo", 12);
    Label& thanks = ui::label(after, "thanks", ui::centre(0, 0, kInnerWidth, 80), Texts::OMCThankyouVideoText,
                              {.color = theme::kText});
    Look::of(card).enlist(Gui::kInfoColor, thanks);
    ui::button(after, "continue", ui::centre(0, 0, kInnerWidth, 64),
               {theme::primary(), "play", Texts::OMCContinuePlayingButton},
               ui::call(gui, &Gui::ContinuePlaying));
    gui.afterVideo = after;
}

/// The decline has no face, so it takes touches only on its words and a margin around them, not across its
/// whole row, so that a tap beside the words does not end the run.
void fitToCaption(Engine& engine, Button& button) {
    Object& object = button.object();
    const float width = ui::wordsWidth(engine, ui::captionOf(button)) + 2 * kDeclineMargin;
    object.size.x = std::clamp(width, kDeclineHeight, object.size.x);
}

/// The glyph and the words of a wide button together in its middle, the words on one line as on the other
/// buttons of the card, a little smaller if the line is long.
void setOnOneLine(Engine& engine, Button& button) {
    constexpr float kEdge = 16;
    constexpr float kOneLine = 1.2F;  // of the words' size
    Object& glyph = ui::iconOf(button).object();
    Label& caption = ui::captionOf(button);
    Object& words = caption.object();
    const float room = button.object().rectSize().x - 2 * kEdge - glyph.size.x - kGap;
    words.anchor = {};
    words.stretch = {};
    words.size = {room, std::ceil(kOneLine * caption.size)};
    // A little slack, as for the heading.
    words.size.x = std::min(std::ceil(ui::wordsWidth(engine, caption)) + 2, room);
    const float left = -(glyph.size.x + kGap + words.size.x) / 2;
    glyph.anchor.x = 0;
    glyph.position.x = left + glyph.size.x / 2;
    words.position.x = left + glyph.size.x + kGap + words.size.x / 2;
}

/// The picture beside the heading, the two together in the middle of the card.
void buildHeading(Engine& engine, Object& card, const std::string& heading) {
    Object& row = ui::group(card, "heading", ui::centre(0, 0, kInnerWidth, kPictureSide));
    Object& picture =
        ui::picture(row, "picture", ui::centre(0, 0, kPictureSide, kPictureSide), "art/extra-life").object();
    const float room = kInnerWidth - kPictureSide - kGap;
    Label& title = ui::label(row, "title", ui::centre(0, 0, room, 40), heading, ui::kTitle);
    // A little slack, so that the words are not judged too long for a box cut to them.
    const float words = std::min(std::ceil(ui::wordsWidth(engine, title)) + 2, room);
    const float left = -(kPictureSide + kGap + words) / 2;
    picture.position.x = left + kPictureSide / 2;
    title.object().size.x = words;
    title.object().position.x = left + kPictureSide + kGap + words / 2;
}

struct PanelTexts {
    const std::string& heading;
    const std::string& useCoins;
    const std::string& price;
};

/// The first life of a run can be had for nothing; the later ones cost coins.
void buildPanel(Gui& gui, std::size_t offer, const PanelTexts& texts) {
    Look& look = Look::of(gui.object());
    Image& face = ui::panel(gui.object(), "offer" + std::to_string(offer + 1),
                            ui::centre(0, gui.panelY, kInnerWidth + 2 * kCardPadding, 0));
    look.enlist(Gui::kPanelFace, face);
    Object& card = face.object();
    card.setActive(false);
    card.add<Stack>(Axis::vertical, kGap, kCardPadding);
    playOnShow(card, animations::popIn());
    gui.panels.at(offer) = card;

    buildHeading(gui.engine(), card, texts.heading);
    Object& options = column(card, "options", kGap);
    const ui::Action pay = ui::call(gui, &Gui::OnOneMoreChanceButtonClick, Gui::kPrices.at(offer));
    if (offer == 0) {
        Button& revive = ui::button(options, "revive", ui::centre(0, 0, kInnerWidth, kOptionHeight),
                                    {theme::primary(), "heart", Texts::freeReviveString},
                                    ui::call(gui, &Gui::OnFreeReviveButtonClick));
        setOnOneLine(gui.engine(), revive);
        Button& coins =
            option(options, "pay", {.icon = "art/coin", .text = texts.useCoins}, texts.price, pay);
        look.enlist(Gui::kCoinOptionFace, coins.image());
        buildVideo(gui, card, options);
    } else {
        option(options, "pay", {theme::primary(), "art/coin", texts.useCoins}, texts.price, pay);
    }
    Button& decline = ui::button(options, "decline", ui::centre(0, 0, kInnerWidth, kDeclineHeight),
                                 {.face = theme::bare(), .text = Texts::OMCThirdPopupNoThanksText},
                                 ui::call(gui, &Gui::OnGameOverButtonClick));
    fitToCaption(gui.engine(), decline);
    gui.declineButtons.at(offer) = decline;
    card.add<CountDown>().noThanxText = ui::captionOf(decline);
}

void buildNoCoinsPopup(Gui& gui) {
    const ui::CoinsPopup popup = ui::coinsPopup(
        gui.object(), "noCoins", ui::call(gui, &Gui::ClosePopupPanel),
        ui::call(gui, &Gui::OnCoinsShopButtonClick, std::string{"oneMoreChance"}), ui::Video::offered);
    popup.title.text = Texts::OMCNoCoinsPopupText1;
    ui::captionOf(*popup.video).text = Texts::watchForFreeCoinsString;
    ui::captionOf(popup.ok).text = Texts::OMCNoCoinsPopupText4;
    ui::captionOf(popup.buy).text = Texts::OMCNoCoinsPopupText5;
    popup.body.text = Texts::OMCNoCoinsPopupText6;
    gui.noCoinsPopup = popup.root;
}

}  // namespace

OneMoreChanceGUI& buildContinueOffer(Engine& engine) {
    Object& screen = ui::screen(engine.interface(), "ContinueOffer", Look::Rule::darkAtChristmasToo);
    auto& gui = screen.add<Gui>();
    gui.panelY = kCardY;
    gui.christmasPanelY = kChristmasCardY;
    playOnShow(screen, animations::fadeIn());
    buildBackdrop(screen);
    buildTopBar(gui);
    buildPanel(gui, 0,
               {Texts::OMCFirstPopupExtraLifeText, Texts::OMCFirstPopupUseCoinsText,
                Texts::OMCFirstPopupCoinCostText});
    buildPanel(gui, 1,
               {Texts::OMCSecondPopupExtraLifeText, Texts::OMCSecondPopupUseCoinsText,
                Texts::OMCSecondPopupCoinCostText});
    buildPanel(gui, 2,
               {Texts::OMCThirdPopupExtraLifeText, Texts::OMCThirdPopupUseCoinsText,
                Texts::OMCThirdPopupCoinCostText});
    buildNoCoinsPopup(gui);
    return gui;
}

}  // namespace skyrend
