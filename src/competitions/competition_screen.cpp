/*
 * Does the work that the competition screens share. Replies from the board client go to
 * SetDetails(), which each derived screen supplies, and a claim ends in a notice or a pop-up
 * before the board is loaded again. Hiding the screen stops the loading and closes the pop-up.
 */
#include "competitions/competition_screen.h"

#include "competitions/board_client.h"
#include "competitions/board_panel.h"
#include "competitions/reward_notice.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "flow/score_handler.h"
#include "flow/sounds_manager.h"
#include "flow/tall_screen.h"
#include "menus/ways_out.h"
#include "text/localization_manager.h"

namespace skyrend {

void CompetitionScreen::onCreate() {
    client->whenChanged = [this](const BoardReply& reply) { SetDetails(reply); };
}

void CompetitionScreen::onShow() {
    showCoins();
    SetupIPhoneX();
}

void CompetitionScreen::onHide() {
    client->stopLoading();
    ClosePopupPanel();
}

void CompetitionScreen::OnClickHome() {
    leaveForMainMenu(object());
}

void CompetitionScreen::OnClickShop() {
    leaveForHangar(object());
}

void CompetitionScreen::OnCoinsPlusButtonClick() {
    leaveForCoinShop(object(), menuName_);
}

void CompetitionScreen::OnClickClaimReward() {
    playButtonSound();
    // The button goes before the request is sent, so a second tap cannot claim the same award
    // while the answer is awaited.
    board->claimGo->setActive(false);
    client->claim([this](const Claim& claim) { finishClaim(claim); });
}

void CompetitionScreen::finishClaim(const Claim& claim) const {
    // The answer may come after the player has left; a new load or pop-up would then undo what
    // onHide() has done.
    if (!isLive()) return;
    if (claim.paid) {
        if (!claim.message.empty()) rewardPopup->show(claim.message);
    } else {
        showPopup(LocalizationManager::error, claim.message, "art/error");
    }
    // Runs after a failed claim too: the claim button is already hidden, and a new reply decides
    // what the board shows next.
    client->load();
}

void CompetitionScreen::selectTab(std::size_t tab) {
    tab_ = tab;
    for (std::size_t i = 0; i < typeImgs.size(); ++i) {
        typeImgs[i]->face = Look::of(object()).face(i == tab ? kSelectedTabFace : kOtherTabFace);
    }
}

void CompetitionScreen::showPopup(const std::string& title, const std::string& body,
                                  const std::string& picture) const {
    popupPanelTitleText->text = title;
    popupPanelBodyText->text = body;
    popupPanelImg->face.picture = picture;
    popupPanel->setActive(true);
}

void CompetitionScreen::SetupIPhoneX() const {
    placeForIPhoneX(engine(), {{*page, -kNotch}});
}

void CompetitionScreen::showCoins() const {
    playerCoinsText->text = std::to_string(ScoreHandler::instance->specialPoints);
}

}  // namespace skyrend
