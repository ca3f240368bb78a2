/*
 * Installs a callback among the service views when it is created. A receipt passed to that
 * callback fills the three labels before the notice is shown.
 */
#include "text/share_notice.h"

#include "engine/engine.h"
#include "engine/ui/label.h"
#include "flow/sounds_manager.h"
#include "text/localization_manager.h"

namespace skyrend {

void ShareNotice::onCreate() {
    // The assignment replaces an earlier callback, so the notice created last gets the receipts.
    engine().services().views.showShareNotice = [notice = Handle<ShareNotice>(this)](const auto& receipt) {
        notice->open(receipt);
    };
}

void ShareNotice::open(const platform::ShareReceipt& receipt) const {
    clipboardNote->text =
        receipt.copied ? LocalizationManager::shareCopiedString : LocalizationManager::shareNotCopiedString;
    message->text = receipt.text;
    picturePath->text = receipt.picture.string();
    setActive(true);
}

void ShareNotice::close() const {
    playButtonSound();
    setActive(false);
}

}  // namespace skyrend
