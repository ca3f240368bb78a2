#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "server/http/connections.h"

struct MHD_Connection;
struct MHD_Daemon;

namespace skyrend::server {

class Service;

struct HttpOptions {
    static constexpr unsigned kConnections = 4000;

    std::string listen = "127.0.0.1:8080";  ///< port 0 takes any free one
    std::string certificate;                ///< PEM text; with `key`, turns HTTPS on
    std::string key;
    std::string country;        ///< of players for whom no header names one
    std::string countryHeader;  ///< set by a trusted proxy
    /// Held at once; a newcomer beyond them makes room by ending another.
    unsigned connections = kConnections;
    unsigned connectionsPerAddress = 64;
    /// From the opening of a connection or the last answer on it to the end of the next request's head.
    std::chrono::milliseconds headDeadline{10'000};
    /// From the end of the head to the end of the body.
    std::chrono::milliseconds bodyDeadline{10'000};
    /// From an answer being ready to its last byte being taken.
    std::chrono::milliseconds answerDeadline{10'000};
    /// A request younger than this is ended to make room only when no other connection can be.
    std::chrono::milliseconds grace{1'000};
    /// After either, the next answer closes its connection.
    unsigned requestsPerConnection = 100;
    std::chrono::milliseconds connectionLife{60'000};
    std::function<void(std::string_view line)> log = [](std::string_view) {};
};

/// Serves a `Service` over HTTP or HTTPS for as long as it lives, from one thread of its own. That
/// thread never waits for a socket, so idle and slow connections cost the others nothing. One address
/// holds no more than its share of the connections, a request or an answer that is slow to go through is
/// cut off, and a newcomer always finds room, so that nobody can hold them all.
class HttpServer {
public:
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
    Connections connections_;
    std::unique_ptr<MHD_Daemon, Stop> daemon_;
};

}  // namespace skyrend::server
