// The tournament and the events screen: one frame around different tabs.

#include "competitions/event_pregame.h"
#include "competitions/tournament_pregame.h"
#include "engine/effects/animator.h"
#include "engine/engine.h"
#include "flow/tall_screen.h"
#include "scene/competitions/board_widgets.h"
#include "scene/competitions/competitions_scene.h"
#include "scene/competitions/event_ladder.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

using Screen = CompetitionScreen;
using Texts = LocalizationManager;

// One tab: its object's name, its icon, its words and what a tap on it does.
struct Tab {
    std::string name, glyph, caption;
    ui::Action open;
};

/// What sets one of the two screens apart.
struct Frame {
    Competition competition;
    Color color;
    std::string title, message;
    std::array<Tab, 2> tabs;
    ui::Action play, closePopup;
};

ui::Place cardPlace(const Engine& engine) {
    // The tabs end 108 units below the top, so 116 leaves a gap of 8. At the bottom, 128 clears
    // the message, whose upper edge is at 104 + 18 = 122.
    return ui::inset(16, 116, 16, 128 + notchDrop(engine));
}

// Needs gui.page. Both tabs are built with the face of an unselected tab; the two faces are
// defined by name in the look, so that the screen can switch a tab by its image in typeImgs.
void buildTabs(Screen& gui, const Frame& frame) {
    Themed<Face> strip = theme::panel();
    strip.light.radius = strip.dark.radius = 16;
    Themed<Face> other = theme::well();
    other.light.ink = theme::kMutedText.light;
    other.dark.ink = theme::kMutedText.dark;
    Look& look = Look::of(gui.object());
    look.define(Screen::kSelectedTabFace, theme::plate(frame.color));
    look.define(Screen::kOtherTabFace, other);

    Object& bar = ui::panel(*gui.page, "tabs", ui::top(0, -86, 328, 44), strip).object();
    std::array<const Button*, 2> buttons{};
    for (std::size_t i = 0; i < frame.tabs.size(); ++i) {
        const Tab& tab = frame.tabs[i];
        // Two tabs of 158 around -81 and 81 fill the strip of 328 with 4 units at the ends and 4
        // between them.
        const ui::Place place = ui::centre(i == 0 ? -81 : 81, 0, 158, 36);
        const Button& button = ui::button(bar, tab.name, place, {other, tab.glyph, tab.caption}, tab.open);
        // The images keep the order of frame.tabs, so index 0 is the left tab.
        gui.typeImgs[i] = button.image();
        buttons[i] = &button;
    }
    // Captions differ in length, so this has to wait until both buttons exist.
    ui::oneCaptionSize({buttons[0], buttons[1]});
}

void buildBars(Screen& gui, const Frame& frame) {
    Object& screen = gui.object();
    ui::titlePlate(*gui.page, frame.title, frame.color);
    gui.playerCoinsText = ui::coinCounter(*gui.page, ui::call(gui, &Screen::OnCoinsPlusButtonClick)).amount;

    ui::label(screen, "pregameMessage", ui::bottom(0, 104, 328, 36), frame.message,
              {.size = 12, .color = theme::kMutedText});
    const ui::ActionBar bar = ui::actionBar(screen, ui::call(gui, &Screen::OnClickHome), frame.play,
                                            ui::call(gui, &Screen::OnClickShop));
    // The images are enlisted under names, through which the screen's look can dress them later
    // without knowing the bar.
    Look& look = Look::of(screen);
    look.enlist(Screen::kShopFace, bar.shop.image());
    look.enlist(Screen::kHomeFace, bar.home.image());
    look.enlist(Screen::kPlayFace, bar.play.image());
}

// Builds what both screens share, from the back to the front. The page must come before the bars,
// the tabs and the board, which all dereference gui.page.
void buildPage(Screen& gui, const Frame& frame) {
    Object& screen = gui.object();
    playOnShow(screen, animations::fadeIn());
    ui::backdrop(screen, theme::page());
    gui.page = ui::group(screen, "page");
    buildBars(gui, frame);
    buildTabs(gui, frame);
    // The client lives in the world, apart from the screen's own objects. Its name is made from
    // the screen's, as in "TournamentBoard", which keeps the clients of the two screens apart.
    gui.client = screen.engine().world().addChild(screen.name + "Board").add<BoardClient>(frame.competition);
    // No retry action is passed, so these boards have no "postAgain" button.
    gui.board = ui::boardPanel(*gui.page, cardPlace(screen.engine()), frame.competition,
                               ui::call(gui, &Screen::OnClickClaimReward));
    Look::of(screen).enlist(Screen::kAwardFace, *gui.board->rankImg);
}

// Kept out of buildPage because the events screen adds its ladder after the page, and the pop-ups
// have to be built after everything that they cover.
void buildPopups(Screen& gui, const Frame& frame) {
    gui.rewardPopup = ui::rewardNotice(*gui.page);
    const ui::MessagePopup popup = ui::messagePopup(gui.object(), "popup", "art/error", frame.closePopup);
    Look::of(gui.object()).enlist(Screen::kPopupFace, popup.card);
    gui.popupPanel = popup.root;
    gui.popupPanelImg = popup.picture;
    gui.popupPanelTitleText = popup.title;
    gui.popupPanelBodyText = popup.body;
}

}  // namespace

Object& buildTournament(Engine& engine) {
    using Gui = TournamentPregame;
    // The component is made before the frame, since the frame's actions are bound to it. The frame
    // itself is local: the buttons get copies of its actions.
    auto& gui = ui::screen(engine.interface(), "Tournament").add<Gui>();
    const Frame frame{
        .competition = Competition::tournament,
        .color = theme::kTournament,
        .title = Texts::tournamentString,
        .message = Texts::tPregameMsg,
        .tabs = {{{"globalTab", "globe", Texts::globalString, ui::call(gui, &Gui::OnClickGlobal)},
                  {"countryTab", "flag", Texts::countryString, ui::call(gui, &Gui::OnClickCountry)}}},
        .play = ui::call(gui, &Gui::OnClickPlay),
        .closePopup = ui::call(gui, &Gui::OnClickPopupOkay)};
    buildPage(gui, frame);
    buildPopups(gui, frame);
    return gui.object();
}

Object& buildEvents(Engine& engine) {
    using Gui = EventPregame;
    auto& gui = ui::screen(engine.interface(), "Events").add<Gui>();
    const Frame frame{
        .competition = Competition::events,
        .color = theme::kEvents,
        .title = Texts::eventChallengeTitleString,
        .message = Texts::ePregameMsg,
        .tabs = {{{"challengesTab", "calendar", Texts::eventString, ui::call(gui, &Gui::OnClickEvent)},
                  {"boardTab", "leaderboard", Texts::leaderboardString,
                   ui::call(gui, &Gui::OnClickLeaderboard)}}},
        .play = ui::call(gui, &Gui::OnClickPlay),
        .closePopup = ui::call(gui, &Gui::OnClickPopupOk)};
    buildPage(gui, frame);
    // The ladder takes the same place as the board, so the two tabs swap their contents within one
    // outline. Both go into sectionGo under the constants of their tabs.
    gui.sectionGo[Gui::kChallengesTab] = buildEventLadder(gui, cardPlace(engine));
    gui.sectionGo[Gui::kBoardTab] = gui.board->object();
    buildPopups(gui, frame);
    return gui.object();
}

}  // namespace skyrend
