#include "online/duels_pregame.h"

#include "engine/engine.h"
#include "flow/save_manager.h"
#include "online/duels_game_manager.h"
#include "platform/log.h"
#include "run/in_game_vip_buttons.h"
#include "shop/plane_icon.h"
#include "shop/shop_handler.h"
#include "shop/shop_item.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

struct PlaneChoice {
    const char* postedName;
    int smallestBet;
};

constexpr int minNormalBet = 100;
constexpr int minStandardBet = 1'000;
constexpr int minVipBet = 10'000;
constexpr std::array<PlaneChoice, DuelsPregame::kPlaneTypes> kChoices{
    {{"existing", minNormalBet}, {"normalrandom", minStandardBet}, {"viprandom", minVipBet}}};

void withdrawSpecialPower() {
    InGameVipButtons::instance->DisableAll();
    clearSpecialPlaneFlags();
}

}  // namespace

void DuelsPregame::onStart() {
    ntrailShopItems = ShopHandler::instance->shopItems;
    viptrailShopItems = ShopHandler::instance->specialItems;
}

void DuelsPregame::onShow() {
    MatchLobby::onShow();
    useItem = defaultItem = ShopHandler::instance->shopItemToUse;
    ShopHandler::instance->SetShopItemToUse(useItem);
    ownPlaneIcon->show(*defaultItem);
    choose(kOwn);
}

void DuelsPregame::choose(PlaneType type) {
    if (type != kOwn && savedState().vipPlaneSelected != 0) {
        return showMessage(LocalizationManager::randomNotAvailableTitle,
                           LocalizationManager::randomNotAvailableInfo);
    }
    for (std::size_t other = 0; other < kPlaneTypes; ++other) {
        selectorImgs[other]->opacity = other == type ? 1 : 0.5F;
        selectedImgs[other]->setActive(other != type);
    }
    planeTypeDuels = type;
    resetBet(kChoices[type].smallestBet);
}

platform::Form DuelsPregame::beginSearch() {
    loanPlane();
    checkPlayerGo->setActive(true);
    onMatchGo->setActive(false);

    platform::Form form = requestForm();
    form.emplace_back("planetype", kChoices[planeTypeDuels].postedName);
    return form;
}

void DuelsPregame::loanPlane() {
    useItem = defaultItem = ShopHandler::instance->shopItemToUse;
    if (planeTypeDuels == kRandom) useItem = engine().random().pick(ntrailShopItems);
    if (planeTypeDuels == kRandomSpecial) {
        withdrawSpecialPower();
        useItem = engine().random().pick(viptrailShopItems);
        platform::log("Use plane Name : " + useItem->name());
        grantSpecialPower(useItem->power);
    }
    savedState().isDuelTrial = planeTypeDuels != kOwn;
    SaveManager::Instance->UpdateState();
}

void DuelsPregame::endSearch() {
    if (planeTypeDuels == kRandomSpecial) withdrawSpecialPower();
    savedState().isDuelTrial = false;
    SaveManager::Instance->UpdateState();
}

void DuelsPregame::returnLoanedPlane() const {
    ShopHandler::instance->SetShopItemToUse(defaultItem);
    SaveState& state = savedState();
    if (!state.isDuelTrial) return;
    withdrawSpecialPower();
    state.isDuelTrial = state.isDuelIncomplete = false;
    SaveManager::Instance->UpdateState();
}

Routine DuelsPregame::presentOpponents() {
    checkPlayerGo->setActive(false);
    onMatchGo->setActive(true);
    competitors.front().showIdentity(
        Competitor::player(matchRequestDetailsArray, useItem->properties().planeId));
    competitors.back().showIdentity(Competitor::opponent(matchRequestDetailsArray.front()));
    co_return;
}

MatchScorer& DuelsPregame::scorer() const {
    return *DuelsGameManager::instance;
}

}  // namespace skyrend
