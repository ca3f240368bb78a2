/*
 * Passes the store address from the platform configuration to the address opener, for all four
 * button handlers.
 */
#include "text/cross_promotion.h"

#include "engine/engine.h"
#include "platform/address_opener.h"
#include "platform/config.h"

namespace skyrend {

void CrossPromotion::openStorePage() const {
    const platform::Services& services = engine().services();
    services.addressOpener.open(services.config.crossPromotionUrl);
}

}  // namespace skyrend
