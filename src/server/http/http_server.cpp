/*
 * Runs a libmicrohttpd daemon and turns its callbacks into calls on a Connections and a Service. A
 * request enters through its head, whose lengths are checked, then gathers the pieces of its body
 * in a Body, and on a last call without data is answered, logged and queued for sending. The Body
 * hangs from the request's state pointer until the end of the request frees it. Each step also
 * reports to the Connections, so that the deadline in force is the one for the current stage.
 */
#include "server/http/http_server.h"

#include <fmt/chrono.h>
#include <microhttpd.h>
#include <netdb.h>
#include <strings.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

#include "server/service.h"

namespace skyrend::server {
namespace {

// The limit itself is allowed: both checks use a strict comparison, so 16,384 bytes pass and
// 16,385 do not.
constexpr std::size_t kMaxBodyBytes = 16 * 1024;
constexpr std::size_t kMaxLoggedBytes = 60;
constexpr unsigned kIdleSeconds = 20;
/// Beyond the connections that it holds, the server can take this many more for the moments before those
/// that make room for them have closed, so that taking a connection never fails.
constexpr unsigned kHeadroom = 256;

using Address = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

/// What has arrived of a request's body.
struct Body {
    std::string bytes;
    // Once set, this stays set, and no later piece is stored, so `bytes` never outgrows the limit.
    bool tooLarge = false;
    bool ambiguous = false;
};

// Cuts at the last colon, so an IPv6 address keeps its own: "[::1]:8080" gives "[::1]". Without a
// colon the whole text is the host.
std::string hostOf(const std::string& listen) {
    return listen.substr(0, listen.rfind(':'));
}

Address resolve(const std::string& listen) {
    std::string host = hostOf(listen);
    const std::string port = listen.substr(std::min(host.size() + 1, listen.size()));
    // getaddrinfo wants an IPv6 address bare, while a URL needs the brackets, so they come off
    // here and not in hostOf.
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    const auto number = parseInteger(port);
    const addrinfo wanted{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    // The order matters: the number is read only if there is one, and the lookup runs only for a
    // port from 0 to 65535.
    if (!number || *number < 0 || *number > std::numeric_limits<std::uint16_t>::max() ||
        getaddrinfo(host.c_str(), port.c_str(), &wanted, &found) != 0) {
        throw std::runtime_error(fmt::format("\"{}\" is not a HOST:PORT to listen on", listen));
    }
    return {found, &freeaddrinfo};
}

/// Keeps a caller from forging or flooding the log's lines.
std::string printable(std::string_view text) {
    std::string shown(text.substr(0, kMaxLoggedBytes));
    // A space is replaced too, because spaces part the fields of a log line. Bytes beyond ASCII
    // fail one of the two tests whether char is signed or not.
    std::replace_if(
        shown.begin(), shown.end(), [](char c) { return c <= ' ' || c > '~'; }, '?');
    return shown;
}

std::string logLine(std::string_view method, std::string_view path, const Response& response) {
    const std::string line =
        fmt::format("{:%FT%TZ} {} {} {} {}", fmt::gmtime(std::time(nullptr)), printable(method),
                    printable(path), static_cast<int>(response.status), response.text.size());
    return response.fault.empty() ? line : line + " " + response.fault;
}

// The view points into memory that libmicrohttpd keeps for the request, so it must not outlive it.
// A missing header reads as empty.
std::string_view header(MHD_Connection* connection, const char* name) {
    const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
    return value ? value : "";
}

/// Whether the head leaves the end of the body in doubt: two lengths that differ, or a length beside a
/// transfer coding. A proxy in front may read such a request otherwise than this server would, and take
/// what this server reads as a second request for part of the first.
bool framingIsAmbiguous(MHD_Connection* connection) {
    struct Seen {
        const char* length = nullptr;
        bool twoLengths = false;
        bool coded = false;
    } seen;
    MHD_get_connection_values(
        connection, MHD_HEADER_KIND,
        [](void* found, MHD_ValueKind, const char* name, const char* value) {
            Seen& seen = *static_cast<Seen*>(found);
            if (strcasecmp(name, MHD_HTTP_HEADER_TRANSFER_ENCODING) == 0) seen.coded = true;
            if (strcasecmp(name, MHD_HTTP_HEADER_CONTENT_LENGTH) != 0) return MHD_YES;
            const char* shown = value ? value : "";
            // Each length is compared with the one before it, which is enough: if any two differ,
            // some neighbours do. The comparison is of text, so "5" and "5" agree but "5" and "05"
            // do not.
            seen.twoLengths = seen.twoLengths || (seen.length && std::strcmp(seen.length, shown) != 0);
            seen.length = shown;
            return MHD_YES;
        },
        &seen);
    return seen.twoLengths || (seen.length && seen.coded);
}

// A length that is missing or not a number gives false here; such a body is measured as its pieces
// arrive.
bool announcesTooMuch(MHD_Connection* connection) {
    const auto length = parseInteger(header(connection, MHD_HTTP_HEADER_CONTENT_LENGTH));
    return length && *length > static_cast<std::int64_t>(kMaxBodyBytes);
}

MHD_Result send(MHD_Connection* connection, Response& response, bool last) {
    // The text must be copied, because the response belongs to the caller and is gone before the
    // last byte is sent. The pointer gives up only this function's reference; a queued reply holds
    // its own.
    const std::unique_ptr<MHD_Response, decltype(&MHD_destroy_response)> reply(
        MHD_create_response_from_buffer(response.text.size(), response.text.data(), MHD_RESPMEM_MUST_COPY),
        &MHD_destroy_response);
    if (!reply) return MHD_NO;
    MHD_add_response_header(reply.get(), MHD_HTTP_HEADER_CONTENT_TYPE, "text/plain; charset=utf-8");
    if (last) MHD_add_response_header(reply.get(), MHD_HTTP_HEADER_CONNECTION, "close");
    return MHD_queue_response(connection, static_cast<unsigned>(response.status), reply.get());
}

}  // namespace

/// The calls from libmicrohttpd, which come once for a request's head, once for each piece of its
/// body and once at its end.
struct HttpServer::Handler {
    static MHD_Result onRequest(void* self, MHD_Connection* connection, const char* path, const char* method,
                                const char* /*version*/, const char* piece, std::size_t* size, void** state) {
        auto& server = *static_cast<HttpServer*>(self);
        // The state is null only on the first call for a request. From then on it owns the Body,
        // which onEnd takes back.
        const bool isHead = *state == nullptr;
        if (isHead) *state = std::make_unique<Body>().release();
        Body& body = *static_cast<Body*>(*state);
        if (isHead) {
            server.connections_.headArrived(connection);
            body.ambiguous = framingIsAmbiguous(connection);
            body.tooLarge = announcesTooMuch(connection);
            // A good head waits for its body. A bad one falls through to be answered at once,
            // before any of the body is read.
            if (!body.tooLarge && !body.ambiguous) return MHD_YES;
        } else if (*size > 0) {
            server.connections_.bodyArrived(connection, *size);
            // A chunked body announces no length, so the sum is checked for each piece: with
            // 16,000 bytes held, a piece of 1,000 makes 17,000 and is dropped.
            body.tooLarge = body.tooLarge || body.bytes.size() + *size > kMaxBodyBytes;
            if (!body.tooLarge) body.bytes.append(piece, *size);
            *size = 0;
            // The size set to zero tells the library that the piece is used up; otherwise it would
            // offer the rest again. A body found too large here is answered on the last call.
            return MHD_YES;
        }
        // answering() has to stand first, or an ambiguous request would skip it, and with it the
        // count of requests and the deadline for the answer. After an ambiguous length the
        // connection closes, since nobody can tell where a next request would begin.
        const bool last = server.connections_.answering(connection) || body.ambiguous;
        Response response = respond(server, connection, method, path, body);
        server.options_.log(logLine(method, path, response));
        return send(connection, response, last);
    }

    static void onEnd(void* self, MHD_Connection* connection, void** state, MHD_RequestTerminationCode) {
        // This also runs for a request that broke off, so the Body is freed however the request
        // ended.
        const std::unique_ptr<Body> body(static_cast<Body*>(std::exchange(*state, nullptr)));
        static_cast<HttpServer*>(self)->connections_.answered(connection);
    }

    static void onConnection(void* self, MHD_Connection* connection, void** /*state*/,
                             MHD_ConnectionNotificationCode code) {
        Connections& connections = static_cast<HttpServer*>(self)->connections_;
        if (code == MHD_CONNECTION_NOTIFY_STARTED) {
            connections.opened(
                connection,
                MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd);
        } else {
            connections.closed(connection);
        }
    }

    static Response respond(HttpServer& server, MHD_Connection* connection, std::string_view method,
                            std::string_view path, const Body& body) {
        // These two come before everything else because the stored bytes may be only part of the
        // body, which must not reach the service.
        if (body.ambiguous) return {Status::badRequest, "ambiguous length"};
        if (body.tooLarge) return {Status::tooLarge, "too large"};
        if (method == "GET" || method == "HEAD") {
            return path == "/" ? Response{Status::ok, "Skyrend"} : Response{Status::notFound, "not found"};
        }
        if (method != "POST") return {Status::wrongMethod, "wrong method"};
        const HttpOptions& options = server.options_;
        // With no header configured, none is looked at, so a caller cannot pick a country by
        // sending one. A value that is no country code falls back to the configured country.
        const std::string_view named =
            options.countryHeader.empty() ? "" : header(connection, options.countryHeader.c_str());
        return server.service_.answer(path, Form::decode(body.bytes),
                                      isCountryCode(named) ? named : options.country);
    }
};

HttpServer::HttpServer(Service& service, HttpOptions options)
    : service_(service),
      options_(std::move(options)),
      connections_({.places = options_.connections,
                    .forHead = options_.headDeadline,
                    .forBody = options_.bodyDeadline,
                    .forAnswer = options_.answerDeadline,
                    .grace = options_.grace,
                    .requestsPerConnection = options_.requestsPerConnection,
                    .life = options_.connectionLife}) {
    // The settings below point into this address, so it has to live until the daemon has started.
    const Address address = resolve(options_.listen);
    unsigned flags = MHD_USE_AUTO_INTERNAL_THREAD | MHD_USE_ITC;
    // Lets a socket on an IPv6 address such as "[::]" take IPv4 callers as well.
    if (address->ai_family == AF_INET6) flags |= MHD_USE_DUAL_STACK;
    std::vector<MHD_OptionItem> settings{
        {MHD_OPTION_SOCK_ADDR, 0, address->ai_addr},
        {MHD_OPTION_CONNECTION_LIMIT, options_.connections + kHeadroom, nullptr},
        {MHD_OPTION_PER_IP_CONNECTION_LIMIT, options_.connectionsPerAddress, nullptr},
        {MHD_OPTION_CONNECTION_TIMEOUT, kIdleSeconds, nullptr}};
    const bool secure = !options_.certificate.empty();
    if (secure) {
        flags |= MHD_USE_TLS;
        // The library gets bare pointers to zero-terminated text. They point into the member
        // `options_`, not the moved-from parameter, and so stay valid while the daemon runs.
        settings.push_back({MHD_OPTION_HTTPS_MEM_CERT, 0, options_.certificate.data()});
        settings.push_back({MHD_OPTION_HTTPS_MEM_KEY, 0, options_.key.data()});
    }
    settings.push_back({MHD_OPTION_END, 0, nullptr});
    // Callbacks may come from the daemon's thread before this call returns, so all that they use
    // must be ready by now. The port of 0 is overruled by the socket address in the settings.
    daemon_.reset(MHD_start_daemon(flags, 0, nullptr, nullptr, &Handler::onRequest, this, MHD_OPTION_ARRAY,
                                   settings.data(), MHD_OPTION_NOTIFY_COMPLETED, &Handler::onEnd, this,
                                   MHD_OPTION_NOTIFY_CONNECTION, &Handler::onConnection, this,
                                   MHD_OPTION_END));
    if (!daemon_) {
        throw std::runtime_error(fmt::format("cannot listen on {}: is the address free{}?", options_.listen,
                                             secure ? ", and do the certificate and the key match" : ""));
    }
}

std::string HttpServer::baseUrl() const {
    return fmt::format("{}://{}:{}/", options_.certificate.empty() ? "http" : "https",
                       hostOf(options_.listen),
                       MHD_get_daemon_info(daemon_.get(), MHD_DAEMON_INFO_BIND_PORT)->port);
}

// Stopping waits for the daemon's thread, so no callback runs afterwards. `daemon_` is the last
// member and goes first, while the connections that the callbacks use still exist.
void HttpServer::Stop::operator()(MHD_Daemon* daemon) const {
    MHD_stop_daemon(daemon);
}

}  // namespace skyrend::server
