/*
 * Gives each server test a service of its own on a database in a scratch folder, with forms to
 * send and a clock to move. Tests call scripts by name through call(), set `now` to shift time and
 * use restart() to see what outlives the service.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "../support/scratch_folder.h"
#include "server/service.h"

namespace skyrend::server {

inline constexpr std::int64_t kMonday = 1'704'067'200;  // 1 January 2024, 00:00 UTC
// Adding whole weeks to kMonday lands on a Monday at midnight UTC again.
inline constexpr std::int64_t kWeek = 7 * 86'400;

/// A service on a scratch file, with a clock that the test sets.
class ServiceTest : public testing::Test {
protected:
    using Fields = Form::Fields;
    using Json = nlohmann::json;

    ServiceTest() { restart(); }

    ServiceOptions options(HousePilots pilots = {}) {
        // The clock reads `now` at each call, so a test moves time without a restart.
        return {scratch / "service.db", [this] { return now; }, 1, std::move(pilots)};
    }
    // emplace() destroys the old service before it builds the next on the same file. House pilots
    // do not carry over: they must be passed again.
    void restart(HousePilots pilots = {}) { service.emplace(options(std::move(pilots))); }

    Response call(const std::string& script, Fields fields, std::string_view country = "DE") {
        return service->answer("/skyrend/" + script + ".php", Form(std::move(fields)), country);
    }

    static Fields scoreForm(const std::string& user, int points) {
        return {
            {"userid", user}, {"playername", user}, {"planeid", "3"}, {"finalscore", std::to_string(points)}};
    }

    /// A game that gains one point a second on top of `start`.
    static Fields gameForm(const std::string& user, int start) {
        Fields fields = scoreForm(user, start + kMatchSeconds);
        fields.insert(fields.end(), {{"missileshit", "7"}, {"totaldeaths", "2"}});
        for (int second = 1; second <= kMatchSeconds; ++second) {
            fields.emplace_back(std::to_string(second) + "sec", std::to_string(start + second));
        }
        return fields;
    }

    // Declared before the service, so the folder and the clock's value outlive it.
    ScratchFolder scratch;
    std::int64_t now = kMonday;
    std::optional<Service> service;
};

}  // namespace skyrend::server
