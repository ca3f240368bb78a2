#include "scene/main_scene.h"

#include "competitions/christmas_game_over_gui.h"
#include "competitions/christmas_in_game_gui.h"
#include "competitions/christmas_pre_game_gui.h"
#include "engine/engine.h"
#include "flow/back_home_manager.h"
#include "flow/game_manager.h"
#include "flow/gui_manager.h"
#include "flow/mode_selector.h"
#include "flow/save_manager.h"
#include "flow/score_handler.h"
#include "flow/sounds_manager.h"
#include "flow/timer.h"
#include "menus/game_over_gui.h"
#include "menus/main_menu_gui.h"
#include "online/check_net_conn.h"
#include "run/in_game_gui.h"
#include "run/mission_manager.h"
#include "run/objective_overlay.h"
#include "scene/briefing/briefing.h"
#include "scene/christmas/christmas_scene.h"
#include "scene/competitions/competitions_scene.h"
#include "scene/display/displays.h"
#include "scene/field/field_scene.h"
#include "scene/flight/flight_scene.h"
#include "scene/menu/main_menu.h"
#include "scene/online/online_scene.h"
#include "scene/options/options.h"
#include "scene/overlays/overlays.h"
#include "scene/results/results.h"
#include "scene/services/services.h"
#include "scene/shop/shop_scene.h"
#include "shop/coins_gui.h"
#include "shop/shop_gui.h"

namespace skyrend {
namespace {

GUIManager& buildManagers(Engine& engine) {
    Object& managers = engine.world().addChild("Managers");
    managers.add<GameManager>();
    ModeSelector::instance = managers.add<ModeSelector>();  // the main menu's builder hands it the cards
    managers.add<ScoreHandler>();
    managers.add<MissionManager>();
    managers.add<SoundsManager>(engine);
    managers.add<Timer>();
    managers.add<CheckNetConn>();
    managers.add<BackHomeManager>();
    return managers.add<GUIManager>();
}

}  // namespace

// Later screens lie over earlier ones.
void buildMainScene(Engine& engine) {
    GUIManager& gui = buildManagers(engine);

    // The field and the controls.
    const ShopHandler& catalogue = buildCatalogue(engine);
    buildSky(engine);
    PlayerManager& player = buildPlayer(engine);
    buildPlayField(engine);

    // The displays of a run.
    buildPowerButtons(engine);
    buildDisplays(engine, gui, player);
    buildMatchPanels(gui);

    // The main menu and the screens before a run.
    gui.mainMenuGUI = buildMainMenu(engine);
    buildOffers(*gui.mainMenuGUI, catalogue);
    buildBriefings(engine, gui);
    buildLobbies(engine, gui);
    gui.tournamentPregame = buildTournament(engine);
    gui.eventsPregame = buildEvents(engine);
    XmasLeaderboardData& christmasBoards = buildChristmasBoardData(engine);
    gui.christmasPreGameGUI = buildChristmasBriefing(engine, christmasBoards);
    buildOptions(engine, gui.inGameGUIC->objectiveOverlay->object());

    // Results.
    gui.gameOverGUI = buildResults(engine);
    buildMatchResults(engine, gui);
    gui.christmasGameOverGUI = buildChristmasResults(engine, christmasBoards);

    gui.shopGUI = buildHangar(engine, catalogue);

    // Over a run: the continue offer, the pause screen, the tutorial.
    gui.oneMoreChanceGUI = buildContinueOffer(engine);
    gui.christmasInGameGUI = buildChristmasDisplay(engine);  // its counters serve the offer too
    buildEdgeIcons(engine);
    gui.pauseGUI = buildPause(engine);
    gui.tutorialGUI = buildTutorial(engine);

    gui.coinshopGUI = buildCoinShop(engine);

    // Over everything: the video, the board view and notices.
    buildServices(engine);

    SaveManager::Instance->enterMainScene();
}

}  // namespace skyrend
