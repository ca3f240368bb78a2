#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/http.h"
#include "server/house_pilots.h"

namespace skyrend::platform {
class Clock;
}

namespace skyrend::server {
class Service;
}

namespace skyrend {

/// Stands in for the network when no server is set: posts go to the service within the game's own
/// process, and every GET, which only asks whether the network is there, succeeds.
class BuiltInHttp final : public platform::Http {
public:
    struct Options {
        std::filesystem::path dataFolder;  ///< holds the database; ":memory:" keeps nothing
        server::HousePilots housePilots;
        std::string country;  ///< of the locale; may be empty
        std::uint32_t seed = 0;
    };

    BuiltInHttp(const platform::Clock& clock, Options options);
    ~BuiltInHttp() override;

    std::shared_ptr<const platform::HttpReply> get(const std::string& url) override;
    /// The post takes effect at once, so that quitting cannot lose it; the reply comes with the next poll.
    std::shared_ptr<const platform::HttpReply> post(const std::string& url,
                                                    const platform::Form& form) override;
    void poll() override;

private:
    /// Opened by the first post, to keep it out of start-up.
    server::Service& service();
    platform::HttpReply answer(const std::string& url, const platform::Form& form);
    std::shared_ptr<const platform::HttpReply> deliverNextPoll(platform::HttpReply reply);

    const platform::Clock& clock_;
    Options options_;
    std::unique_ptr<server::Service> service_;
    std::string lastFault_;  ///< so that a full disk is reported once, not at every post
    std::vector<std::pair<std::shared_ptr<platform::HttpReply>, platform::HttpReply>> undelivered_;
};

}  // namespace skyrend
