#include "server/http/connections.h"

#include <sys/socket.h>

namespace skyrend::server {
namespace {

constexpr std::chrono::milliseconds kDeadlineWatch{250};

}  // namespace

Connections::Connections(const Limits& limits)
    : limits_(limits), watcher_([this](const std::stop_token& stop) { watch(stop); }) {}

void Connections::opened(MHD_Connection* connection, int socket) {
    const std::lock_guard lock(mutex_);
    const Clock::time_point now = Clock::now();
    Entry& entry = entries_[connection];
    entry = {.socket = socket, .opened = now, .since = now, .deadline = now + limits_.forHead};
    line(connection, entry);
    ++open_;
    makeRoom(connection);
}

void Connections::headArrived(MHD_Connection* connection) {
    const std::lock_guard lock(mutex_);
    enter(connection, Stage::body, limits_.forBody);
}

void Connections::bodyArrived(MHD_Connection* connection, std::size_t bytes) {
    const std::lock_guard lock(mutex_);
    const auto found = entries_.find(connection);
    if (found == entries_.end()) return;
    Entry& entry = found->second;
    if (!entry.ranked) {
        entry.bodyBytes += bytes;
        return;
    }
    unline(connection, entry);  // its place in the ranking changes
    entry.bodyBytes += bytes;
    entry.ranked = true;
    line(connection, entry);
}

bool Connections::answering(MHD_Connection* connection) {
    const std::lock_guard lock(mutex_);
    enter(connection, Stage::answer, limits_.forAnswer);
    const auto found = entries_.find(connection);
    if (found == entries_.end()) return true;
    Entry& entry = found->second;
    ++entry.requests;
    return entry.requests >= limits_.requestsPerConnection || entry.since - entry.opened >= limits_.life;
}

void Connections::answered(MHD_Connection* connection) {
    const std::lock_guard lock(mutex_);
    enter(connection, Stage::idle, limits_.forHead);
}

void Connections::closed(MHD_Connection* connection) {
    const std::lock_guard lock(mutex_);
    const auto found = entries_.find(connection);
    if (found == entries_.end()) return;
    unline(connection, found->second);
    if (!found->second.ending) --open_;
    entries_.erase(found);
}

void Connections::enter(MHD_Connection* connection, Stage stage, Clock::duration allowed) {
    const auto found = entries_.find(connection);
    if (found == entries_.end()) return;
    Entry& entry = found->second;
    unline(connection, entry);
    entry.stage = stage;
    entry.since = Clock::now();
    entry.deadline = entry.since + allowed;
    if (stage == Stage::idle) entry.bodyBytes = 0;
    line(connection, entry);
}

// A body joins the ranking only once its grace is over, when the next choice finds it so.
void Connections::line(MHD_Connection* connection, Entry& entry) {
    if (entry.ending) return;
    const auto join = [&](Queue& queue) {
        entry.queue = &queue;
        entry.place = queue.insert(queue.end(), connection);
    };
    switch (entry.stage) {
        case Stage::head: join(heads_); break;
        case Stage::idle: join(idle_); break;
        case Stage::answer: break;
        case Stage::body:
            if (entry.ranked) {
                bodies_.emplace(entry.bodyBytes, entry.since, connection);
            } else {
                join(youngBodies_);
            }
            break;
    }
}

void Connections::unline(MHD_Connection* connection, Entry& entry) {
    if (entry.queue) entry.queue->erase(entry.place);
    entry.queue = nullptr;
    if (entry.ranked) bodies_.erase({entry.bodyBytes, entry.since, connection});
    entry.ranked = false;
}

void Connections::makeRoom(const MHD_Connection* newcomer) {
    const Clock::time_point now = Clock::now();
    while (open_ > limits_.places) {
        MHD_Connection* chosen = choose(newcomer, now);
        if (!chosen) return;
        end(chosen, entries_.at(chosen));
    }
}

// Idle connections come first, then requests by how far they have got. A request within its grace may
// yet arrive whole at any moment, so it comes last, and the newcomer itself, at the end of the heads, is
// never chosen.
MHD_Connection* Connections::choose(const MHD_Connection* newcomer, Clock::time_point now) {
    if (!idle_.empty()) return idle_.front();
    const auto isYoung = [&](MHD_Connection* connection) {
        return now - entries_.at(connection).since < limits_.grace;
    };
    while (!youngBodies_.empty() && !isYoung(youngBodies_.front())) {
        MHD_Connection* grown = youngBodies_.front();
        Entry& entry = entries_.at(grown);
        unline(grown, entry);
        entry.ranked = true;
        line(grown, entry);
    }
    MHD_Connection* head = heads_.empty() || heads_.front() == newcomer ? nullptr : heads_.front();
    if (head && !isYoung(head)) return head;
    if (!bodies_.empty()) return std::get<MHD_Connection*>(*bodies_.begin());
    MHD_Connection* body = youngBodies_.empty() ? nullptr : youngBodies_.front();
    if (head && body) return entries_.at(head).since <= entries_.at(body).since ? head : body;
    return head ? head : body;
}

// The server closes a connection's socket only after it has said so, which takes the lock, so a socket
// that is still listed here is still that connection's. Shutting it down makes the server's thread find it
// ended and close it in its own time.
void Connections::end(MHD_Connection* connection, Entry& entry) {
    unline(connection, entry);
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
            if (!entry.ending && entry.deadline <= now) end(connection, entry);
        }
    }
}

}  // namespace skyrend::server
