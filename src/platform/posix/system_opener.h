#pragma once

#include <sys/types.h>

#include <vector>

#include "platform/address_opener.h"

namespace skyrend::platform {

/// Starts the desktop's opener with the address as its one argument; no shell ever sees it.
class SystemOpener final : public AddressOpener {
public:
    explicit SystemOpener(std::string program = "xdg-open") : program_(std::move(program)) {}

private:
    void launch(const std::string& address) override;

    std::string program_;
    std::vector<pid_t> running_;
};

}  // namespace skyrend::platform
