/*
 * Two button handlers that read their address from the platform configuration at the click and
 * hand it to the address opener, keeping no state.
 */
#include "text/external_links.h"

#include "engine/engine.h"
#include "platform/address_opener.h"
#include "platform/config.h"

namespace skyrend {

void ExternalLinks::OnClickTOS() const {
    const platform::Services& services = engine().services();
    services.addressOpener.open(services.config.tosUrl);
}

void ExternalLinks::OnClickPP() const {
    const platform::Services& services = engine().services();
    services.addressOpener.open(services.config.ppUrl);
}

}  // namespace skyrend
