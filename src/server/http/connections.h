#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <list>
#include <mutex>
#include <set>
#include <thread>
#include <tuple>
#include <unordered_map>

struct MHD_Connection;

namespace skyrend::server {

/// What the server knows of each open connection, so that it can end those that are slow to ask or to take
/// their answer, and make room for a newcomer when every place is taken. The server's own timeout only
/// measures silence, which a client that sends or takes a byte now and then never lets it see.
///
/// A newcomer beyond the places ends one other connection at once: the longest idle between two requests,
/// else the one that has got least far with its request (its head, then the fewest bytes of its body), the
/// oldest first. A request younger than the grace goes only when nothing else can, and one that has
/// arrived whole and is being answered never does.
class Connections {
public:
    using Clock = std::chrono::steady_clock;

    struct Limits {
        std::size_t places = 0;
        /// From the opening of a connection or the last answer on it to the end of the next request's head.
        Clock::duration forHead{};
        /// From the end of the head to the end of the body.
        Clock::duration forBody{};
        /// From the moment an answer is ready to its last byte being taken.
        Clock::duration forAnswer{};
        Clock::duration grace{};
        /// After either, the next answer closes the connection.
        unsigned requestsPerConnection = 0;
        Clock::duration life{};
    };

    explicit Connections(const Limits& limits);

    void opened(MHD_Connection* connection, int socket);
    void headArrived(MHD_Connection* connection);
    void bodyArrived(MHD_Connection* connection, std::size_t bytes);
    /// Gives whether the connection is to close once this answer has gone.
    bool answering(MHD_Connection* connection);
    void answered(MHD_Connection* connection);
    void closed(MHD_Connection* connection);

private:
    enum class Stage { head, body, answer, idle };
    using Queue = std::list<MHD_Connection*>;
    /// Bytes of the body, then the time that the head arrived.
    using Progress = std::tuple<std::size_t, Clock::time_point, MHD_Connection*>;
    struct Entry {
        int socket;
        Clock::time_point opened;
        Stage stage = Stage::head;
        Clock::time_point since;  ///< when it entered its stage
        Clock::time_point deadline;
        std::size_t bodyBytes = 0;
        unsigned requests = 0;
        bool ending = false;     ///< shut down; the server has yet to close it
        Queue* queue = nullptr;  ///< of those that may be ended to make room, if it is in one
        Queue::iterator place;   ///< in `queue`
        bool ranked = false;     ///< in `bodies_`
    };

    /// The caller holds the lock for all of these.
    void enter(MHD_Connection* connection, Stage stage, Clock::duration allowed);
    void line(MHD_Connection* connection, Entry& entry);
    void unline(MHD_Connection* connection, Entry& entry);
    void makeRoom(const MHD_Connection* newcomer);
    MHD_Connection* choose(const MHD_Connection* newcomer, Clock::time_point now);
    void end(MHD_Connection* connection, Entry& entry);
    void watch(const std::stop_token& stop);

    Limits limits_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::unordered_map<MHD_Connection*, Entry> entries_;
    std::size_t open_ = 0;  ///< entries that are not ending
    // Each in the order in which they entered it, so the oldest first.
    Queue idle_;
    Queue heads_;
    Queue youngBodies_;
    std::set<Progress> bodies_;  ///< those past the grace, least far on first
    std::jthread watcher_;       // last, so that it stops before the rest goes
};

}  // namespace skyrend::server
