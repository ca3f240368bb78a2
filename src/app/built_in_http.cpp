/*
 * Answers the game's web requests from a service inside the same process. A post runs the service
 * at once, but its reply waits in a queue until poll copies it into the object that the caller
 * already holds, so callers see the same delay as with a real network. The service and its
 * database are opened by the first post, after a damaged database has been moved out of the way.
 * Failures come back as error replies and not as exceptions.
 */
#include "app/built_in_http.h"

#include <fmt/core.h>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/sqlite/damaged_files.h"
#include "server/service.h"

namespace skyrend {

using platform::HttpReply;

namespace {

// Left in place, it would keep the online modes from ever working again.
void keepAsideIfDamaged(const std::filesystem::path& database) {
    if (!server::Database::isDamaged(database)) return;
    // The warning is given only if the move gave a new path; otherwise the service goes on to open
    // the file where it is.
    if (const auto aside = platform::moveDatabaseAside(database)) {
        platform::warn(fmt::format("the games and boards are damaged; they are kept as {} and begin afresh",
                                   aside->string()));
    }
}

}  // namespace

BuiltInHttp::BuiltInHttp(const platform::Clock& clock, Options options)
    : clock_(clock), options_(std::move(options)) {}

// Defined here, where server::Service is a whole type, as its unique_ptr needs.
BuiltInHttp::~BuiltInHttp() = default;

std::shared_ptr<const HttpReply> BuiltInHttp::get(const std::string& /*url*/) {
    return deliverNextPoll({.done = true});
}

std::shared_ptr<const HttpReply> BuiltInHttp::post(const std::string& url, const platform::Form& form) {
    try {
        return deliverNextPoll(answer(url, form));
    } catch (const std::exception& error) {
        // The exchange stores the new fault and gives the one before, so only a change is logged:
        // faults A, A, B, A give three warnings. A post that succeeds in between does not reset
        // this.
        if (std::exchange(lastFault_, error.what()) != error.what()) {
            platform::warn("the built-in service failed: " + lastFault_);
        }
        return deliverNextPoll({.done = true, .error = error.what()});
    }
}

void BuiltInHttp::poll() {
    // Writes through the shared pointer, so a caller that kept the reply sees done turn true on
    // the same object.
    for (auto& [target, reply] : undelivered_) *target = std::move(reply);
    undelivered_.clear();
}

server::Service& BuiltInHttp::service() {
    if (!service_) {
        const std::filesystem::path& folder = options_.dataFolder;
        server::ServiceOptions options;
        // The special name must stay as it is, since joining it to the file name would make an
        // ordinary path.
        options.databaseFile = folder == ":memory:" ? folder : folder / server::Service::kDatabaseName;
        // The lambda keeps this object's address; the service is owned here and so cannot outlive
        // it.
        options.utcSeconds = [this] { return clock_.utcSeconds(); };
        options.seed = options_.seed;
        options.housePilots = options_.housePilots;
        // Must come before the service is built on this path.
        keepAsideIfDamaged(options.databaseFile);
        service_ = std::make_unique<server::Service>(std::move(options));
    }
    return *service_;
}

HttpReply BuiltInHttp::answer(const std::string& url, const platform::Form& form) {
    server::Response response = service().answer("/" + url, server::Form(form), options_.country);
    // Caught in post, which logs it and turns it into an error reply.
    if (!response.fault.empty()) throw std::runtime_error(response.fault);
    HttpReply reply{.done = true, .text = std::move(response.text)};
    // A refusal keeps its text beside the error, so the caller can read both.
    if (response.status != server::Status::ok) {
        reply.error = fmt::format("status {}", static_cast<int>(response.status));
    }
    return reply;
}

// The caller gets the blank first half of the pair, while the finished reply waits in the second
// half for poll.
std::shared_ptr<const HttpReply> BuiltInHttp::deliverNextPoll(HttpReply reply) {
    return undelivered_.emplace_back(std::make_shared<HttpReply>(), std::move(reply)).first;
}

}  // namespace skyrend
