/*
 * Builds the screens where a player sets a bet before a multiplayer match or a duel, and the two
 * notices of a lost match. One template, buildLobby, makes both lobbies from a LobbyWords; the
 * duel differs by a taller card with a choice of planes. The helpers store handles in the lobby
 * and enlist images in its Look under MatchLobby keys, so later code can restyle them without
 * knowing the layout. Cards and bars must be built before the search panel, which takes references
 * to them.
 */
#include "engine/engine.h"
#include "flow/gui_manager.h"
#include "online/duels_pregame.h"
#include "online/multi_pregame.h"
#include "online/multi_profile.h"
#include "scene/online/match_widgets.h"
#include "scene/online/online_scene.h"
#include "scene/online/search_panels.h"
#include "scene/widgets/plane_icon_widget.h"
#include "shop/plane_icon.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

using namespace ui;
using Texts = LocalizationManager;

// What differs in wording and colour between the lobbies. The fields are filled by position in
// buildLobbies, so their order matters: the four strings would swap silently.
struct LobbyWords {
    std::string title;
    Color color;
    std::string art;
    std::string info;
    std::string betInstruction;
};

// Puts the title and coin counter on the page group, but the action bar on the root. The bar is
// returned because the search panel needs its three buttons. The page group made here is also
// where buildInfoCard puts its card, so this must run first.
ActionBar buildBars(MatchLobby& lobby, const LobbyWords& words) {
    Object& root = lobby.object();
    Look& look = Look::of(root);
    lobby.page = group(root, "page");
    look.enlist(MatchLobby::kTitleFace, titlePlate(*lobby.page, words.title, words.color).plate);
    lobby.playerCoinsText = coinCounter(*lobby.page, call(lobby, &MatchLobby::OnCoinsPlusButtonClick)).amount;

    const ActionBar bar =
        actionBar(root, call(lobby, &MatchLobby::OnHomeButtonClick),
                  call(lobby, &MatchLobby::OnPlayButtonClick), call(lobby, &MatchLobby::OnShopButtonClick));
    look.enlist(MatchLobby::kStartFace, bar.play.image());
    look.enlist(MatchLobby::kShopFace, bar.shop.image());
    look.enlist(MatchLobby::kHomeFace, bar.home.image());
    return bar;
}

/// The card over the sky; what the lobby has to add goes below its top 120 units.
Object& buildInfoCard(MatchLobby& lobby, const LobbyWords& words, float height) {
    // Places are given by their centre, so half the height is taken off to keep the upper edge 64
    // below the top of the page: a height of 128 gives a centre at -128, and 216 gives -172.
    Object& card = panel(*lobby.page, "infoCard", top(0, -64 - height / 2, 328, height)).object();
    picture(card, "art", top(-112, -60, 88, 88), words.art);
    picture(card, "avatar", top(-50, -22, 20, 20), "art/avatar");
    lobby.playerIdText = outsideText(card, "playerName", top(58, -22, 188, 18),
                                     {.bold = true, .align = Align::left, .color = theme::kAccentText});
    Look::of(card).enlist(MatchLobby::kInfoColor, label(card, "info", top(46, -74, 212, 76), words.info,
                                                        {.align = Align::left, .color = theme::kText}));
    return card;
}

Object& buildBetCard(MatchLobby& lobby, const LobbyWords& words) {
    // Hangs on the root rather than on the page group, so hiding the page alone would leave it in
    // view.
    Object& card = panel(lobby.object(), "betCard", bottom(0, 176, 328, 160)).object();
    Look& look = Look::of(card);
    label(card, "betTitle", top(0, -24, 296, 24), Texts::betString, kHeading);
    label(card, "betInstruction", bottom(0, 32, 296, 48), words.betInstruction, {.color = theme::kMutedText});

    Image& well = panel(card, "betWell", top(0, -70, 168, 52), theme::well());
    lobby.betText = coinFigure(well.object(), "bet", {}, {});
    // Lets the bet's text carry markup tags, which would otherwise not be treated as such.
    lobby.betText->hasTags = true;
    // The steps stand on both sides of the well: it covers -84 to 84, this button -148 to -92 and
    // the other 92 to 148, so 8 units stay free on either side.
    lobby.decrementButton = button(card, "less", top(-120, -70, 56, 52), {.icon = "minus"},
                                   call(lobby, &MatchLobby::OnClickDecrementBet));
    lobby.incrementButton = button(card, "more", top(120, -70, 56, 52), {.icon = "plus"},
                                   call(lobby, &MatchLobby::OnClickIncrementBet));

    look.enlist(MatchLobby::kBetFace, well);
    // Both step buttons share one key, so a face set for it reaches the two together.
    look.enlist(MatchLobby::kStepFace, lobby.decrementButton->image());
    look.enlist(MatchLobby::kStepFace, lobby.incrementButton->image());
    // Nothing is enlisted for this key here; it just names a colour for the lobby to look up.
    look.define(MatchLobby::kUnaffordableColor, theme::kBadText);
    return card;
}

void buildPopups(MatchLobby& lobby) {
    Object& root = lobby.object();
    // One action closes either pop-up, so OnPopupClose is not told by its caller which of them was
    // open.
    const Action close = call(lobby, &MatchLobby::OnPopupClose);
    const MessagePopup message = messagePopup(root, "connPopup", "art/offline", close);
    const CoinsPopup coins =
        coinsPopup(root, "coinsPopup", close, call(lobby, &MatchLobby::OnCoinsPlusButtonClick));
    lobby.connPopup = message.root;
    lobby.connPopupTitleText = message.title;
    lobby.connPopupInfoText = message.body;
    lobby.coinsPopup = coins.root;
    lobby.coinsPopupInfoText = coins.body;
    Look::of(root).enlist(MatchLobby::kPopupFace, message.card);
    Look::of(root).enlist(MatchLobby::kPopupFace, coins.card);
}

// Makes one tile of the plane choice and returns the empty picture group on it, for the caller to
// put a plane or an icon in. The type doubles as the index into selectedImgs and selectorImgs and
// as the tile's position.
Object& buildPlaneChoice(DuelsPregame& lobby, Object& card, DuelsPregame::PlaneType type,
                         const std::string& name, const std::string& caption,
                         void (DuelsPregame::*choose)()) {
    // The type's number sets the column: 0 gives x = -102, 1 gives 0 and 2 gives 102. Tiles 96
    // wide thus stand 6 apart.
    const Place place = bottom(102 * (static_cast<float>(type) - 1), 52, 96, 80);
    Object& tile = button(card, name, place, {.face = theme::highlight()}, call(lobby, choose)).object();
    // This panel fills the tile and hides its highlight face while active, so the tile that is
    // chosen is the one whose panel is off.
    lobby.selectedImgs.at(type) = panel(tile, "notChosen", fill(), theme::well()).object();
    lobby.selectorImgs.at(type) = group(tile, "picture", top(0, -26, 44, 44));
    label(tile, "caption", bottom(0, 18, 88, 28), caption, {.size = theme::kSmallSize, .bold = true});
    return *lobby.selectorImgs.at(type);
}

// The player's own plane gets a live plane icon, kept in the lobby so that it can be changed; the
// two random choices get fixed icons and keep no handle.
void buildPlaneChoices(DuelsPregame& lobby, Object& card) {
    lobby.ownPlaneIcon = planeIcon(buildPlaneChoice(lobby, card, DuelsPregame::kOwn, "ownPlane",
                                                    Texts::ownPlaneString, &DuelsPregame::OnClickOriginal),
                                   "plane", fill());
    icon(buildPlaneChoice(lobby, card, DuelsPregame::kRandom, "randomPlane", Texts::randomNormal,
                          &DuelsPregame::OnClickNormal),
         "dice", fill(4), theme::kAccentText);
    icon(buildPlaneChoice(lobby, card, DuelsPregame::kRandomSpecial, "randomSpecial", Texts::randomVip,
                          &DuelsPregame::OnClickVIP),
         "crown", fill(4), theme::kGoldText);
}

template <class Lobby>
Lobby& buildLobby(Engine& engine, std::string name, const LobbyWords& words) {
    auto& lobby = screen(engine.interface(), std::move(name)).template add<Lobby>();
    const ActionBar bar = buildBars(lobby, words);
    Object& betCard = buildBetCard(lobby, words);
    Object* infoCard = nullptr;
    // Must be if constexpr: buildPlaneChoices takes a DuelsPregame, so a plain if would not
    // compile for the other lobby.
    if constexpr (std::is_same_v<Lobby, DuelsPregame>) {
        // The height of 216 leaves 96 below the top 120. The plane tiles reach from 12 to 92 above
        // the lower edge, so they fit with 4 to spare.
        infoCard = &buildInfoCard(lobby, words, 216);
        buildPlaneChoices(lobby, *infoCard);
    } else {
        infoCard = &buildInfoCard(lobby, words, 128);
    }
    // The search keeps the sky and the top bar, and takes the place of the rest.
    buildSearchPanel(lobby, {*infoCard, betCard, bar.home.object(), bar.play.object(), bar.shop.object()});
    buildPopups(lobby);
    return lobby;
}

// Makes a whole screen that holds one pop-up, with the profile as the receiver of its OK button.
// Its words are set once, at build time.
Object& buildLostPopup(Engine& engine, MultiProfile& profile, std::string name) {
    Object& root = screen(engine.interface(), std::move(name));
    const MessagePopup popup =
        messagePopup(root, "popup", "art/offline", call(profile, &MultiProfile::OnClickLostPopupOk));
    // The pop-up itself stays on, so showing or hiding the notice is a matter of the returned root
    // alone.
    popup.root.setActive(true);
    popup.title.text = Texts::lostPopupTitleString;
    popup.body.text = Texts::lostPopupInfoString;
    Look::of(root).enlist(MultiProfile::kPopupFace, popup.card);
    Look::of(root).enlist(MultiProfile::kInfoColor, popup.body);
    return root;
}

}  // namespace

void buildLobbies(Engine& engine, GUIManager& gui) {
    gui.multiPregame =
        buildLobby<MultiPregame>(engine, "MultiLobby",
                                 {Texts::multiplayerTitleString, theme::kMultiplayer, "art/mode-multiplayer",
                                  Texts::multiInfoString, Texts::multiBetString});
    gui.duelsPregame = buildLobby<DuelsPregame>(
        engine, "DuelLobby",
        {Texts::duelsString, theme::kDuels, "art/mode-duels", Texts::duelsInfoString, Texts::duelsBetString});

    // The profile is added under the world, not the interface, and before its notices, since their
    // buttons are bound to it. Both notices share the same handler and words but are separate
    // objects.
    auto& profile = engine.world().addChild("MultiProfile").add<MultiProfile>();
    profile.lostPopup = buildLostPopup(engine, profile, "LostMatch");
    profile.lostPopup2 = buildLostPopup(engine, profile, "LostDuel");
}

}  // namespace skyrend
