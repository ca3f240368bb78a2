#pragma once

#include <string>
#include <string_view>

namespace skyrend::platform {

/// Hands web and mail addresses to the player's browser or mail program.
class AddressOpener {
public:
    virtual ~AddressOpener() = default;

    /// Only https and mailto addresses are: any other kind could make the system run a local file.
    static bool isOpenable(std::string_view address);

    /// Refuses an address that is not openable.
    void open(const std::string& address);

private:
    virtual void launch(const std::string& address) = 0;
};

}  // namespace skyrend::platform
