// Posts arbitrary bodies to the service. Each line of an input is one request: a letter that picks the
// script, a digit for the days that pass before it, and the body. The service may refuse a request, but it
// must never fail, and an array that it sends must be JSON.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "server/service.h"

namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;
constexpr std::array kScripts{"gamerequestv2",       "gamerequest-duels",  "savegamev2",
                              "savegame-duels",      "leaderboardrequest", "leaderboardrequest_events",
                              "savegame_tournament", "savegame_events",    "collectaward",
                              "collectaward_events", "getdeviceid"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace skyrend::server;
    std::int64_t now = 0;
    Service service({.databaseFile = ":memory:", .utcSeconds = [&now] { return now; }});
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty()) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
        if (line.size() < 2) continue;
        const std::string script = kScripts[static_cast<unsigned>(line[0] - 'a') % kScripts.size()];
        now += (line[1] - '0') * kSecondsPerDay;
        const Response response =
            service.answer("/skyrend/" + script + ".php", Form::decode(line.substr(2)), "DE");
        const bool isBrokenArray = response.text.starts_with('[') && !nlohmann::json::accept(response.text);
        if (response.status == Status::failed || isBrokenArray) std::abort();
    }
    return 0;
}
