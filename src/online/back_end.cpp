/*
 * Builds the requests to the game's service from the configured addresses and masks user ids for
 * the log.
 */
#include "online/back_end.h"

#include <fmt/core.h>

#include "engine/engine.h"
#include "platform/config.h"

namespace skyrend::backend {

WebRequest post(const Engine& engine, std::string_view script, const platform::Form& form) {
    const platform::Services& services = engine.services();
    // The configured base has to end in a slash, as none is added here.
    return services.http.post(fmt::format("{}skyrend/{}", services.config.serverBaseUrl, script), form);
}

WebRequest probe(const Engine& engine) {
    const platform::Services& services = engine.services();
    return services.http.get(services.config.connectivityProbeUrl);
}

// Keeps the length of the id: "USERID4217" becomes "US******17", and an id of fewer than 10
// characters becomes all stars.
std::string maskId(std::string_view id) {
    constexpr std::size_t kShownAtEachEnd = 2;
    constexpr std::size_t kShortestPartlyShown = 10;  // the ends of "USERID42" would give all of it away
    const std::size_t shown = id.size() >= kShortestPartlyShown ? kShownAtEachEnd : 0;
    std::string masked{id};
    masked.replace(shown, id.size() - 2 * shown, id.size() - 2 * shown, '*');
    return masked;
}

}  // namespace skyrend::backend
