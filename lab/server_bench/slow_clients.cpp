// Holds many hostile connections to a server while another address makes normal requests, and prints how
// those fared: skyrend-server-slow-clients PORT KIND ADDRESSES PER_ADDRESS SECONDS
//
// KIND is what each hostile connection does:
//   head       drips a byte of a request's head every 5 to 9 s, so that the head never ends;
//   body       sends a whole head and then drips a byte of its body every 5 to 9 s;
//   keepalive  sends a whole GET every 9 s on a connection that it keeps open, and reads the answers.
// They come from ADDRESSES addresses, 127.0.1.1 onwards, PER_ADDRESS from each, and a connection that the
// server closes is opened again a second later. For SECONDS after they have settled, 127.0.0.2 asks for the
// front page once a second, one request at a time, and gives up on a request after 30 s. All of these
// addresses are this machine: nothing leaves it, and the run ends by itself.

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::milliseconds;
using namespace std::chrono_literals;

constexpr auto kShortestDrip = 5s;
constexpr auto kLongestDrip = 9s;
constexpr auto kBetweenGets = 9s;
constexpr auto kReconnect = 1s;
constexpr auto kSettle = 10s;
constexpr auto kBetweenNormal = 1s;
constexpr auto kNormalPatience = 30s;
constexpr auto kTend = 20ms;
constexpr int kMaxAddresses = 254;

constexpr std::string_view kHeadStart =
    "POST /skyrend/getdeviceid.php HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Drip: ";
constexpr std::string_view kBodyStart =
    "POST /skyrend/getdeviceid.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
    "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 1000\r\n\r\nuserid=";
constexpr std::string_view kGet = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

enum class Kind { head, body, keepAlive };

sockaddr_in loopback(const std::string& address, int port) {
    sockaddr_in socketAddress{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    inet_pton(AF_INET, address.c_str(), &socketAddress.sin_addr);
    return socketAddress;
}

/// A non-blocking socket from `from` that has begun to connect to the server; -1 if none could be made.
int connectFrom(const std::string& from, int port) {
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

/// One hostile connection: what it still has to send of its current message, and when it sends more.
struct Hostile {
    std::string from;
    int socket = -1;
    std::string_view pending;
    bool started = false;
    Clock::time_point next;
};

class Attack {
public:
    Attack(int port, Kind kind, int addresses, int perAddress) : port_(port), kind_(kind) {
        for (int address = 1; address <= addresses; ++address) {
            for (int i = 0; i < perAddress; ++i)
                hostiles_.push_back({.from = fmt::format("127.0.1.{}", address)});
        }
    }
    ~Attack() {
        for (const Hostile& hostile : hostiles_) close(hostile.socket);
    }
    Attack(const Attack&) = delete;
    Attack& operator=(const Attack&) = delete;

    /// Reads what has come, sends what is due and opens again what the server has closed.
    void tend() {
        entries_.clear();
        for (const Hostile& hostile : hostiles_) entries_.push_back({.fd = hostile.socket, .events = POLLIN});
        poll(entries_.data(), entries_.size(), 0);
        const Clock::time_point now = Clock::now();
        for (std::size_t index = 0; index < hostiles_.size(); ++index) {
            Hostile& hostile = hostiles_[index];
            if (hostile.socket >= 0 && entries_[index].revents != 0 && !drain(hostile.socket)) {
                lose(hostile, now);
            }
            if (now < hostile.next) continue;
            if (hostile.socket < 0) {
                hostile.socket = connectFrom(hostile.from, port_);
                hostile.started = false;
                hostile.pending = {};
                if (hostile.socket < 0) continue;
            }
            if (hostile.pending.empty()) hostile.pending = nextMessage(hostile);
            const ssize_t sent =
                send(hostile.socket, hostile.pending.data(), hostile.pending.size(), MSG_NOSIGNAL);
            if (sent < 0 && (errno == EAGAIN || errno == ENOTCONN)) continue;  // not connected yet
            if (sent < 0) {
                lose(hostile, now);
                continue;
            }
            hostile.pending.remove_prefix(static_cast<std::size_t>(sent));
            if (hostile.pending.empty()) hostile.next = now + pause();
        }
    }
    int closedByServer() const { return closedByServer_; }

private:
    std::string_view nextMessage(Hostile& hostile) {
        const bool first = !std::exchange(hostile.started, true);
        switch (kind_) {
            case Kind::head: return first ? kHeadStart : "x";
            case Kind::body: return first ? kBodyStart : "x";
            case Kind::keepAlive: return kGet;
        }
        return {};
    }
    Clock::duration pause() {
        if (kind_ == Kind::keepAlive) return kBetweenGets;
        std::uniform_int_distribution<Clock::rep> drip(Clock::duration(kShortestDrip).count(),
                                                       Clock::duration(kLongestDrip).count());
        return Clock::duration(drip(random_));
    }
    /// Reads and drops what the server sent; false once it has closed the connection.
    static bool drain(int socket) {
        char bytes[4096];
        for (;;) {
            const ssize_t length = recv(socket, bytes, sizeof bytes, MSG_DONTWAIT);
            if (length > 0) continue;
            return length < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        }
    }
    void lose(Hostile& hostile, Clock::time_point now) {
        ++closedByServer_;
        close(hostile.socket);
        hostile.socket = -1;
        hostile.next = now + kReconnect;
    }

    int port_;
    Kind kind_;
    std::vector<Hostile> hostiles_;
    std::vector<pollfd> entries_;
    std::minstd_rand random_{7};
    int closedByServer_ = 0;
};

/// Asks for the server's front page from 127.0.0.2; gives how long the whole answer took, or nothing.
std::optional<Milliseconds> normalRequest(int port) {
    const Clock::time_point start = Clock::now();
    const int socket = connectFrom("127.0.0.2", port);
    if (socket < 0) return std::nullopt;
    const std::string_view request = "GET / HTTP/1.0\r\n\r\n";
    bool sent = false;
    bool ended = false;
    std::string reply;
    while (!ended && Clock::now() - start < kNormalPatience) {
        pollfd entry{.fd = socket, .events = static_cast<short>(sent ? POLLIN : POLLOUT)};
        if (poll(&entry, 1, 100) != 1) continue;
        if (!sent) {
            sent = send(socket, request.data(), request.size(), MSG_NOSIGNAL) == std::ssize(request);
            if (!sent) break;
            continue;
        }
        char bytes[512];
        const ssize_t length = recv(socket, bytes, sizeof bytes, 0);
        if (length > 0) reply.append(bytes, static_cast<std::size_t>(length));
        ended = length <= 0;
    }
    close(socket);
    const bool answered =
        ended && reply.starts_with("HTTP/1.") && reply.find(" 200 ") == 8 && reply.ends_with("Skyrend");
    if (!answered) return std::nullopt;
    return std::chrono::duration_cast<Milliseconds>(Clock::now() - start);
}

void allowManyFiles() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return;
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

std::optional<Kind> kindNamed(std::string_view name) {
    if (name == "head") return Kind::head;
    if (name == "body") return Kind::body;
    if (name == "keepalive") return Kind::keepAlive;
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Kind> kind = argc == 6 ? kindNamed(argv[2]) : std::nullopt;
    const int addresses = argc == 6 ? std::atoi(argv[3]) : 0;
    if (!kind || addresses < 1 || addresses > kMaxAddresses) {
        fmt::print(
            stderr,
            "usage: skyrend-server-slow-clients PORT head|body|keepalive ADDRESSES PER_ADDRESS SECONDS\n");
        return EXIT_FAILURE;
    }
    const int port = std::atoi(argv[1]);
    const int perAddress = std::atoi(argv[4]);
    const auto seconds = std::chrono::seconds(std::atoi(argv[5]));
    allowManyFiles();

    Attack attack(port, *kind, addresses, perAddress);
    std::atomic<bool> done = false;
    std::vector<std::optional<Milliseconds>> results;
    std::jthread normal([&] {
        std::this_thread::sleep_for(kSettle);
        const Clock::time_point end = Clock::now() + seconds;
        for (Clock::time_point next = Clock::now(); next < end; next += kBetweenNormal) {
            std::this_thread::sleep_until(next);
            results.push_back(normalRequest(port));
            next = std::max(next, Clock::now() - kBetweenNormal);
        }
        done = true;
    });
    while (!done) {
        attack.tend();
        std::this_thread::sleep_for(kTend);
    }
    normal.join();

    std::vector<Milliseconds> times;
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (results[i]) times.push_back(*results[i]);
        fmt::print(
            "normal request {:3}: {}\n", i + 1,
            results[i] ? fmt::format("answered after {} ms", results[i]->count()) : std::string("FAILED"));
    }
    std::sort(times.begin(), times.end());
    const auto slowest = times.empty() ? Milliseconds(0) : times.back();
    const auto median = times.empty() ? Milliseconds(0) : times[times.size() / 2];
    fmt::print("figures {} {} {} {} {}\n", times.size(), results.size() - times.size(), slowest.count(),
               median.count(), attack.closedByServer());
    return EXIT_SUCCESS;
}
