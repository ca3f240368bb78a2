/*
 * Checks an address by its scheme and characters, then either passes it to the platform's launch()
 * or logs the refusal.
 */
#include "platform/address_opener.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/log.h"

namespace skyrend::platform {

bool AddressOpener::isOpenable(std::string_view address) {
    constexpr std::array<std::string_view, 2> kSchemes{"https://", "mailto:"};
    const auto leadsSomewhere = [address](std::string_view scheme) {
        return address.starts_with(scheme) && address.size() > scheme.size();
    };
    // Taken as unsigned because std::iscntrl is undefined for negative values.
    const auto breaksAddress = [](unsigned char c) { return c == ' ' || std::iscntrl(c) != 0; };
    return std::ranges::any_of(kSchemes, leadsSomewhere) && std::ranges::none_of(address, breaksAddress);
}

void AddressOpener::open(const std::string& address) {
    if (isOpenable(address)) {
        launch(address);
    } else {
        log("Not an https or mailto address: \"" + address + '"');
    }
}

}  // namespace skyrend::platform
