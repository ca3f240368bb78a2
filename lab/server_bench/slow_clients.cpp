// Holds many slow connections to a server from one address while another address makes normal
// requests, and prints how those fared: skyrend-server-slow-clients PORT [SLOW [NORMAL]]
//
// The slow connections come from 127.0.0.1 and drip a byte of a request's head every few seconds,
// opening a new connection a little after the server closes one. The normal requests come from 127.0.0.2,
// which is this machine too. Nothing leaves it, and the run ends by itself.

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kDrip = 5s;
constexpr auto kSettle = 5s;
constexpr auto kBetweenNormal = 2500ms;
constexpr auto kNormalPatience = 3s;
constexpr int kDefaultSlow = 4100;
constexpr int kDefaultNormal = 10;
constexpr std::string_view kSlowHead =
    "POST /skyrend/getdeviceid.php HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Drip: ";

sockaddr_in loopback(const char* address, int port) {
    sockaddr_in socketAddress{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    inet_pton(AF_INET, address, &socketAddress.sin_addr);
    return socketAddress;
}

/// A non-blocking socket from `from` that has begun to connect to the server; -1 if none could be made.
int connectFrom(const char* from, int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (socket < 0) return -1;
    const sockaddr_in source = loopback(from, 0);
    const sockaddr_in server = loopback("127.0.0.1", port);
    if (bind(socket, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
        (connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0 &&
         errno != EINPROGRESS)) {
        close(socket);
        return -1;
    }
    return socket;
}

/// One slow connection: how much of its head it has sent, and when it sends the next byte.
struct Slow {
    int socket = -1;
    std::size_t sent = 0;
    Clock::time_point next;
};

class SlowClient {
public:
    SlowClient(int port, int count) : port_(port), connections_(static_cast<std::size_t>(count)) {
        for (Slow& slow : connections_) slow.socket = connectFrom("127.0.0.1", port_);
    }
    ~SlowClient() {
        for (const Slow& slow : connections_) close(slow.socket);
    }
    SlowClient(const SlowClient&) = delete;
    SlowClient& operator=(const SlowClient&) = delete;

    /// Drips where it is due, and opens a new connection for each that the server has closed.
    void tend() {
        std::vector<pollfd> entries;
        entries.reserve(connections_.size());
        for (const Slow& slow : connections_) entries.push_back({.fd = slow.socket, .events = POLLIN});
        poll(entries.data(), entries.size(), 0);
        const Clock::time_point now = Clock::now();
        for (std::size_t index = 0; index < connections_.size(); ++index) {
            Slow& slow = connections_[index];
            char byte = 0;
            if (slow.socket >= 0 && entries[index].revents != 0 &&
                recv(slow.socket, &byte, 1, MSG_DONTWAIT) <= 0) {
                ++closedByServer_;
                close(slow.socket);
                slow = {.socket = -1, .next = now + kDrip};
            }
            if (now < slow.next) continue;
            if (slow.socket < 0) slow.socket = connectFrom("127.0.0.1", port_);
            if (slow.socket < 0) continue;
            // The head never ends: after its first line it is one long header.
            const std::string_view bytes = slow.sent == 0 ? kSlowHead : "x";
            if (send(slow.socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes)) {
                slow.sent += bytes.size();
                slow.next = now + kDrip;
            }
        }
    }
    int closedByServer() const { return closedByServer_; }

private:
    int port_;
    std::vector<Slow> connections_;
    int closedByServer_ = 0;
};

/// Asks for the server's front page from 127.0.0.2 and waits for its answer, while the slow client goes on.
bool normalRequest(int port, SlowClient& slow, std::chrono::milliseconds& took) {
    const Clock::time_point start = Clock::now();
    const int socket = connectFrom("127.0.0.2", port);
    if (socket < 0) return false;
    const std::string_view request = "GET / HTTP/1.0\r\n\r\n";
    bool sent = false;
    std::string reply;
    while (Clock::now() - start < kNormalPatience) {
        pollfd entry{.fd = socket, .events = static_cast<short>(sent ? POLLIN : POLLOUT)};
        if (poll(&entry, 1, 20) == 1) {
            if (!sent) {
                sent = send(socket, request.data(), request.size(), MSG_NOSIGNAL) == std::ssize(request);
                if (!sent) break;
            } else {
                char bytes[512];
                const ssize_t length = recv(socket, bytes, sizeof bytes, 0);
                if (length <= 0) break;
                reply.append(bytes, static_cast<std::size_t>(length));
            }
        }
        slow.tend();
    }
    close(socket);
    took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    return reply.starts_with("HTTP/1.0 200") || reply.starts_with("HTTP/1.1 200");
}

void allowManyFiles() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return;
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 4) {
        fmt::print(stderr, "usage: skyrend-server-slow-clients PORT [SLOW [NORMAL]]\n");
        return EXIT_FAILURE;
    }
    const int port = std::atoi(argv[1]);
    const int slowCount = argc > 2 ? std::atoi(argv[2]) : kDefaultSlow;
    const int normalCount = argc > 3 ? std::atoi(argv[3]) : kDefaultNormal;
    allowManyFiles();

    SlowClient slow(port, slowCount);
    for (const Clock::time_point settled = Clock::now() + kSettle; Clock::now() < settled;) {
        slow.tend();
        std::this_thread::sleep_for(50ms);
    }
    int succeeded = 0;
    std::chrono::milliseconds slowest{0};
    for (int request = 0; request < normalCount; ++request) {
        std::chrono::milliseconds took{0};
        const bool ok = normalRequest(port, slow, took);
        succeeded += ok ? 1 : 0;
        slowest = std::max(slowest, took);
        fmt::print("normal request {:2}: {} after {} ms\n", request + 1, ok ? "answered" : "FAILED",
                   took.count());
        for (const Clock::time_point next = Clock::now() + kBetweenNormal; Clock::now() < next;) {
            slow.tend();
            std::this_thread::sleep_for(50ms);
        }
    }
    fmt::print("figures {} {} {} {}\n", succeeded, normalCount - succeeded, slowest.count(),
               slow.closedByServer());
    return EXIT_SUCCESS;
}
