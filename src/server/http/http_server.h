#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct MHD_Daemon;

namespace skyrend::server {

class Service;

struct HttpOptions {
    std::string listen = "127.0.0.1:8080";  ///< port 0 takes any free one
    std::string certificate;                ///< PEM text; with `key`, turns HTTPS on
    std::string key;
    std::string country;        ///< of players for whom no header names one
    std::string countryHeader;  ///< set by a trusted proxy
    std::function<void(std::string_view line)> log = [](std::string_view) {};
};

/// Serves a `Service` over HTTP or HTTPS for as long as it lives, from one thread of its own. That
/// thread never waits for a socket, so idle and slow connections cost the others nothing.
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
    std::unique_ptr<MHD_Daemon, Stop> daemon_;
};

}  // namespace skyrend::server
