/*
 * Opens the configured store address through the platform's address opener, reading the setting at
 * each call.
 */
#include "text/rate_manager.h"

#include "engine/engine.h"
#include "platform/address_opener.h"
#include "platform/config.h"

namespace skyrend {

void RateManager::rateGame() {
    const platform::Services& services = engine().services();
    services.addressOpener.open(services.config.androidAppStoreUrl);
}

}  // namespace skyrend
