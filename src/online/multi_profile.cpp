/*
 * Fetches the player's picture once at the start, and picks the pop-up for a lost match by the
 * current mode. A missing address, a failed download or an undecodable picture ends the fetch
 * quietly and leaves playerPicSprite as it was.
 */
#include "online/multi_profile.h"

#include "engine/engine.h"
#include "flow/game_mode.h"
#include "platform/games_services.h"
#include "platform/http.h"
#include "platform/images.h"
#include "playfield/item_destroyer.h"

namespace skyrend {

void MultiProfile::OnLostConnection() const {
    ItemDestroyer::instance->ClearAllItems();
    if (currentMode() == GameMode::multiplayer) lostPopup->setActive(true);
    if (currentMode() == GameMode::duels) lostPopup2->setActive(true);
}

void MultiProfile::OnClickLostPopupOk() const {
    lostPopup->setActive(false);
    // Both are closed, so the handler need not know which one was open.
    lostPopup2->setActive(false);
}

Routine MultiProfile::SetImage() {
    const platform::Services& services = engine().services();
    const std::string address = services.gamesServices.playerPictureUrl();
    if (address.empty()) co_return;

    // Held across the wait, because the reply is read after the routine resumes.
    const WebRequest download = services.http.get(address);
    co_await replyTo(download);
    if (download->failed()) co_return;
    if (auto picture = services.images.decode(download->text)) {
        playerPicSprite = std::make_shared<platform::Bitmap>(std::move(*picture));
    }
}

}  // namespace skyrend
