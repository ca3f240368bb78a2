#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>

struct MHD_Connection;
struct MHD_Daemon;

namespace skyrend::server {

class Service;

struct HttpOptions {
    std::string listen = "127.0.0.1:8080";  ///< port 0 takes any free one
    std::string certificate;                ///< PEM text; with `key`, turns HTTPS on
    std::string key;
    std::string country;        ///< of players for whom no header names one
    std::string countryHeader;  ///< set by a trusted proxy
    unsigned connectionsPerAddress = 64;
    /// From the opening of a connection or the last answer on it to the end of the next request's head.
    std::chrono::milliseconds headDeadline{10'000};
    /// From the end of the head to the end of the body.
    std::chrono::milliseconds bodyDeadline{10'000};
    std::function<void(std::string_view line)> log = [](std::string_view) {};
};

/// Closes connections whose request is slow to arrive. The server's own timeout only measures
/// silence, which a client that sends a byte now and then never lets it see.
class RequestDeadlines {
public:
    using Clock = std::chrono::steady_clock;

    RequestDeadlines(Clock::duration forHead, Clock::duration forBody);

    /// Each starts a connection's wait for the head of a request: when it opens, and after each answer.
    void opened(MHD_Connection* connection, int socket);
    void answered(MHD_Connection* connection);
    void headArrived(MHD_Connection* connection);
    /// While a reply is on its way, only silence counts.
    void replying(MHD_Connection* connection);
    void closed(MHD_Connection* connection);

private:
    struct Wait {
        int socket;
        Clock::time_point deadline;
    };
    void setDeadline(MHD_Connection* connection, Clock::time_point deadline);
    void watch(const std::stop_token& stop);

    Clock::duration forHead_;
    Clock::duration forBody_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::unordered_map<MHD_Connection*, Wait> waits_;
    std::jthread watcher_;  // last, so that it stops before the rest goes
};

/// Serves a `Service` over HTTP or HTTPS for as long as it lives, from one thread of its own. That
/// thread never waits for a socket, so idle and slow connections cost the others nothing. One address
/// holds no more than its share of the connections, and a second thread cuts off a request that is slow
/// to arrive, so that nobody can hold them all.
class HttpServer {
public:
    static constexpr unsigned kMaxConnections = 4000;

    /// Throws if it cannot listen.
    HttpServer(Service& service, HttpOptions options);
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    /// The value for the game's `serverBaseUrl`, with the port that was really taken.
    std::string baseUrl() const;

private:
    struct Handler;
    struct Stop {
        void operator()(MHD_Daemon* daemon) const;
    };

    Service& service_;
    HttpOptions options_;
    RequestDeadlines deadlines_{options_.headDeadline, options_.bodyDeadline};
    std::unique_ptr<MHD_Daemon, Stop> daemon_;
};

}  // namespace skyrend::server
