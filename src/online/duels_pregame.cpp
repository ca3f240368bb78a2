/*
 * Runs the duel lobby, from the choice of a plane type and its smallest bet to the presentation of
 * the opponent. choose records the type, beginSearch settles the plane and adds the type to the
 * request, and endLoan or returnLoanedPlane undoes the loan. useItem is the plane for the duel,
 * while defaultItem remembers the player's own, to which the loan goes back.
 */
#include "online/duels_pregame.h"

#include "engine/engine.h"
#include "flow/save_manager.h"
#include "online/duels_game_manager.h"
#include "platform/log.h"
#include "shop/plane_icon.h"
#include "shop/shop_handler.h"
#include "shop/shop_item.h"
#include "shop/special_power.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

struct PlaneChoice {
    const char* postedName;
    int smallestBet;
};

constexpr float kNotChosenOpacity = 0.5F;

constexpr int minNormalBet = 100;
constexpr int minStandardBet = 1'000;
constexpr int minVipBet = 10'000;
// PlaneType is the index into this table, so the rows have to keep the order of its values.
constexpr std::array<PlaneChoice, DuelsPregame::kPlaneTypes> kChoices{
    {{"existing", minNormalBet}, {"normalrandom", minStandardBet}, {"viprandom", minVipBet}}};

}  // namespace

void DuelsPregame::onStart() {
    ntrailShopItems = ShopHandler::instance->shopItems;
    viptrailShopItems = ShopHandler::instance->specialItems;
}

void DuelsPregame::onShow() {
    platform::log("OnEnable");
    MatchLobby::onShow();
    useItem = defaultItem = ShopHandler::instance->shopItemToUse;
    ShopHandler::instance->SetShopItemToUse(useItem);
    ownPlaneIcon->show(*defaultItem);
    choose(kOwn);
}

// While a VIP plane is selected, the random types are refused with a message, and the earlier
// choice and bet stay. The own plane is accepted in any case, so the call in onShow gets past this
// check.
void DuelsPregame::choose(PlaneType type) {
    if (type != kOwn && savedState().vipPlaneSelected != 0) {
        return showMessage(LocalizationManager::randomNotAvailableTitle,
                           LocalizationManager::randomNotAvailableInfo);
    }
    for (std::size_t other = 0; other < kPlaneTypes; ++other) {
        selectorImgs[other]->opacity = other == type ? 1 : kNotChosenOpacity;
        // These images are active on the types that are not chosen, the same ones that are dimmed.
        selectedImgs[other]->setActive(other != type);
    }
    planeTypeDuels = type;
    resetBet(kChoices[type].smallestBet);
}

platform::Form DuelsPregame::beginSearch() {
    // The plane is settled before the form is built, so that useItem no longer changes while the
    // request is put together.
    loanPlane();
    checkPlayerGo->setActive(true);
    onMatchGo->setActive(false);

    platform::Form form = requestForm();
    form.emplace_back("planetype", kChoices[planeTypeDuels].postedName);
    return form;
}

void DuelsPregame::loanPlane() {
    // Each search starts from the player's own plane, so a repeated one draws a new loan and does
    // not mistake the last loan for the plane to go back to.
    useItem = defaultItem = ShopHandler::instance->shopItemToUse;
    savedState().isDuelTrial = planeTypeDuels != kOwn;
    if (savedState().isDuelTrial) {
        useItem = engine().random().pick(planeTypeDuels == kRandom ? ntrailShopItems : viptrailShopItems);
        platform::log("Use plane Name : " + useItem->name());
        takePowerOf(*useItem);  // the own plane's power must not go with a loan
    }
    // Saves whether a loan is running, for an own plane as well, so that no mark of an earlier
    // loan remains.
    SaveManager::Instance->UpdateState();
}

// Without a loan it returns at once, so calling it twice does nothing more the second time.
// Otherwise the own plane's power replaces the loaned one's before the cleared flags are saved.
void DuelsPregame::endLoan() const {
    SaveState& state = savedState();
    if (!state.isDuelTrial) return;
    takePowerOf(*defaultItem);
    state.isDuelTrial = state.isDuelIncomplete = false;
    SaveManager::Instance->UpdateState();
}

// The own plane becomes the shop's plane in use even if there was no loan; only the rest depends
// on one.
void DuelsPregame::returnLoanedPlane() const {
    ShopHandler::instance->SetShopItemToUse(defaultItem);
    endLoan();
}

// There has to be at least one match record, because front() supplies the opponent. Nothing here
// needs waiting for; co_return is what makes the function a routine.
Routine DuelsPregame::presentOpponents() {
    checkPlayerGo->setActive(false);
    onMatchGo->setActive(true);
    const int planeId = useItem->properties().planeId;
    platform::log("id : " + std::to_string(planeId));
    competitors.at(kPlayerSlot).showIdentity(Competitor::player(matchRequestDetailsArray, planeId));
    competitors.at(slotOfOpponent(0)).showIdentity(Competitor::opponent(matchRequestDetailsArray.front()));
    co_return;
}

MatchScorer& DuelsPregame::scorer() const {
    return *DuelsGameManager::instance;
}

}  // namespace skyrend
