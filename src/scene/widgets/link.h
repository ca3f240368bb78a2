#pragma once

#include <string_view>

#include "engine/ui/button.h"
#include "platform/address_opener.h"

namespace skyrend::ui {

/// Disables a button that would open this address, if the settings leave it empty or unusable.
inline Button& link(Button& button, std::string_view address) {
    button.interactable = platform::AddressOpener::isOpenable(address);
    return button;
}

}  // namespace skyrend::ui
