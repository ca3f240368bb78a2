#include "server/http/connections.h"

#include <sys/socket.h>

#include <optional>
#include <tuple>

namespace skyrend::server {
namespace {

constexpr std::chrono::milliseconds kDeadlineWatch{250};

/// How readily a connection is ended to make room: the lower, the sooner.
struct Claim {
    int tier;
    std::size_t progress;
    Connections::Clock::time_point since;

    bool operator<(const Claim& other) const {
        return std::tie(tier, progress, since) < std::tie(other.tier, other.progress, other.since);
    }
};

}  // namespace

Connections::Connections(const Limits& limits)
    : limits_(limits), watcher_([this](const std::stop_token& stop) { watch(stop); }) {}

void Connections::opened(MHD_Connection* connection, int socket) {
    const std::lock_guard lock(mutex_);
    const Clock::time_point now = Clock::now();
    entries_[connection] = {.socket = socket, .opened = now, .since = now, .deadline = now + limits_.forHead};
    ++open_;
    makeRoom(connection, now);
}

void Connections::headArrived(MHD_Connection* connection) {
    const std::lock_guard lock(mutex_);
    if (Entry* entry = find(connection)) enter(*entry, Stage::body, limits_.forBody);
}

void Connections::bodyArrived(MHD_Connection* connection, std::size_t bytes) {
    const std::lock_guard lock(mutex_);
    if (Entry* entry = find(connection)) entry->bodyBytes += bytes;
}

bool Connections::answering(MHD_Connection* connection) {
    const std::lock_guard lock(mutex_);
    Entry* entry = find(connection);
    if (!entry) return true;
    enter(*entry, Stage::answer, limits_.forAnswer);
    ++entry->requests;
    return entry->requests >= limits_.requestsPerConnection || entry->since - entry->opened >= limits_.life;
}

void Connections::answered(MHD_Connection* connection) {
    const std::lock_guard lock(mutex_);
    if (Entry* entry = find(connection)) {
        enter(*entry, Stage::idle, limits_.forHead);
        entry->bodyBytes = 0;
    }
}

void Connections::closed(MHD_Connection* connection) {
    const std::lock_guard lock(mutex_);
    const auto entry = entries_.find(connection);
    if (entry == entries_.end()) return;
    if (!entry->second.ending) --open_;
    entries_.erase(entry);
}

Connections::Entry* Connections::find(MHD_Connection* connection) {
    const auto entry = entries_.find(connection);
    return entry == entries_.end() ? nullptr : &entry->second;
}

void Connections::enter(Entry& entry, Stage stage, Clock::duration allowed) {
    entry.stage = stage;
    entry.since = Clock::now();
    entry.deadline = entry.since + allowed;
}

// Idle connections come first, then requests by how far they have got; a request within its grace may
// yet arrive whole at any moment, so it comes last, and the newcomer itself is never chosen.
void Connections::makeRoom(const MHD_Connection* newcomer, Clock::time_point now) {
    while (open_ > limits_.places) {
        Entry* chosen = nullptr;
        std::optional<Claim> lowest;
        for (auto& [connection, entry] : entries_) {
            if (connection == newcomer || entry.ending || entry.stage == Stage::answer) continue;
            const bool young = now - entry.since < limits_.grace;
            const std::size_t progress = entry.stage == Stage::body ? 1 + entry.bodyBytes : 0;
            const Claim claim = entry.stage == Stage::idle ? Claim{0, 0, entry.since}
                                : young                    ? Claim{2, 0, entry.since}
                                                           : Claim{1, progress, entry.since};
            if (!lowest || claim < *lowest) {
                lowest = claim;
                chosen = &entry;
            }
        }
        if (!chosen) return;
        end(*chosen);
    }
}

// The server closes a connection's socket only after it has said so, which takes the lock, so a socket
// that is still listed here is still that connection's. Shutting it down makes the server's thread find it
// ended and close it in its own time.
void Connections::end(Entry& entry) {
    shutdown(entry.socket, SHUT_RDWR);
    entry.ending = true;
    --open_;
}

void Connections::watch(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        wake_.wait_for(lock, stop, kDeadlineWatch, [] { return false; });
        const Clock::time_point now = Clock::now();
        for (auto& [connection, entry] : entries_) {
            if (!entry.ending && entry.deadline <= now) end(entry);
        }
    }
}

}  // namespace skyrend::server
