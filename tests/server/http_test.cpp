/*
 * Puts a real HttpServer on a loopback port in front of the service, and talks to it with the
 * game's CurlHttp client and with bare sockets. The client tests cover certificates, addresses it
 * must refuse, lengths and timeouts. The socket tests send requests that are slow, unfinished,
 * contradictory or never read, and check who is cut off and who is still served. Limits are set in
 * `plain` before a server is made from it, and are cut to fractions of a second so that the
 * deadlines pass during the test.
 */
#include <arpa/inet.h>
#include <fmt/core.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <list>
#include <thread>

#include "platform/curl/curl_http.h"
#include "server/http/http_server.h"
#include "service_fixture.h"

namespace skyrend::server {
namespace {

using platform::CurlHttp;
using platform::HttpReply;
using namespace std::chrono_literals;

// Polls until the reply is done, since nothing else here drives the client. It has no limit of its
// own and relies on the client to end a request that gets no answer. The result is a copy, so it
// can be kept after the client has gone.
HttpReply await(CurlHttp& client, const std::shared_ptr<const HttpReply>& reply) {
    for (; !reply->done; std::this_thread::sleep_for(1ms)) client.poll();
    return *reply;
}

/// A bare loopback socket, for behaving as no proper client or server would.
class Socket {
public:
    /// Calls from that address of this machine.
    explicit Socket(const char* from = "127.0.0.1") : from_(from) {
        // A read that gets nothing for 5 seconds gives up, so a server that fails to close a
        // connection fails the test instead of hanging it.
        const timeval patience{.tv_sec = 5};
        setsockopt(descriptor_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    }
    /// Leaves room for only a few answers on the way in; before `sendTo`.
    void takeLittleAtOnce() {
        // TCP settles how far its window can grow while connecting, so a buffer made small later
        // would not hold the sender back in the same way.
        const int room = 4096;
        setsockopt(descriptor_, SOL_SOCKET, SO_RCVBUF, &room, sizeof room);
    }
    // The destructor closes the descriptor, so a copy would close it twice. This also rules out
    // moving, which is why the tests build their sockets in place in a std::list.
    Socket(const Socket&) = delete;
    ~Socket() {
        close(descriptor_);
        // Slots that were not used hold -1, for which close merely reports an error.
        for (const int caller : queued_) close(caller);
    }

    // Binds to `from_` first, so that the server sees callers from different loopback addresses
    // and can count them apart. Call it once for a socket, and use sendMore for what follows.
    void sendTo(const std::string& url, const std::string& bytes) {
        sockaddr_in source{.sin_family = AF_INET};
        inet_pton(AF_INET, from_, &source.sin_addr);
        ASSERT_EQ(bind(descriptor_, reinterpret_cast<sockaddr*>(&source), sizeof source), 0);
        address_.sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1)));
        ASSERT_EQ(connect(descriptor_, address(), sizeof address_), 0);
        ASSERT_EQ(write(descriptor_, bytes.data(), bytes.size()), std::ssize(bytes));
    }
    void sendMore(const std::string& bytes) const {
        ASSERT_EQ(write(descriptor_, bytes.data(), bytes.size()), std::ssize(bytes));
    }
    /// Sends copies of `bytes` until the other side takes no more, or `most` have gone; gives how many went.
    int sendWhileTaken(const std::string& bytes, int most) const {
        int sent = 0;
        // MSG_DONTWAIT makes a full buffer end the loop instead of blocking it. A copy that went
        // only in part ends it too and is not counted.
        while (sent < most &&
               send(descriptor_, bytes.data(), bytes.size(), MSG_DONTWAIT) == std::ssize(bytes))
            ++sent;
        return sent;
    }
    // Ends when the other side closes, but also after 5 seconds of silence, and the result does
    // not tell which. Where that matters, use receiveUntilClosed.
    std::string receiveAll() const {
        std::string bytes;
        for (char byte = 0; read(descriptor_, &byte, 1) == 1;) bytes += byte;
        return bytes;
    }
    /// Reads until the other side closes, or has sent nothing for a few seconds; gives what came, and
    /// whether it was closed.
    std::pair<std::string, bool> receiveUntilClosed() const {
        std::string bytes;
        std::array<char, 4096> piece{};
        for (;;) {
            const ssize_t length = read(descriptor_, piece.data(), piece.size());
            // Zero is an orderly close. EAGAIN or EWOULDBLOCK means that the 5 seconds ran out
            // with the connection still open, and any other error, such as a reset, counts as
            // closed.
            if (length <= 0) return {bytes, length == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)};
            bytes.append(piece.data(), static_cast<std::size_t>(length));
        }
    }
    /// Reads until what came ends with `end`, with nothing more on the way.
    std::string receiveUntil(std::string_view end) const {
        std::string bytes;
        // One byte at a time, so that nothing behind `end` is swallowed. If the connection closes
        // or falls silent first, the result lacks `end`, so callers check for it.
        for (char byte = 0; !bytes.ends_with(end) && read(descriptor_, &byte, 1) == 1;) bytes += byte;
        return bytes;
    }
    /// Whether the other side closes the connection within `patience`, having sent nothing more.
    bool isClosedWithin(std::chrono::milliseconds patience) const {
        pollfd entry{.fd = descriptor_, .events = POLLIN};
        char byte = 0;
        // A close also makes the socket readable, and the read then gives 0 or an error. A
        // patience of 0 ms asks about this moment without waiting. If a byte did arrive, it is
        // used up and the answer is false.
        return poll(&entry, 1, static_cast<int>(patience.count())) == 1 && read(descriptor_, &byte, 1) <= 0;
    }
    /// Takes connections and never answers them; gives its address.
    std::string playDead() {
        socklen_t size = sizeof address_;
        // The port is still 0 here, so the system picks a free one, and getsockname then writes it
        // into `address_`.
        EXPECT_EQ(bind(descriptor_, address(), size), 0);
        // The kernel completes a connection by itself while the queue has room. A client therefore
        // gets connected and can send its request, although nobody accepts it.
        listen(descriptor_, 1);
        getsockname(descriptor_, address(), &size);
        return fmt::format("http://127.0.0.1:{}/", ntohs(address_.sin_port));
    }
    /// Plays dead with a queue so full that no further call gets through; gives its address.
    std::string refuseToConnect() {
        std::string url = playDead();
        for (int& caller : queued_) {
            // Non-blocking, as a connect that finds the queue full would otherwise hold up the
            // test itself.
            caller = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            // Each call goes through or waits in the queue by itself; which, does not matter here.
            static_cast<void>(connect(caller, address(), sizeof address_));
        }
        return url;
    }

private:
    sockaddr* address() { return reinterpret_cast<sockaddr*>(&address_); }

    const char* from_;
    std::array<int, 3> queued_{-1, -1, -1};
    // Made before the constructor's body runs, which already sets an option on it.
    int descriptor_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address_{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
};

std::size_t answersIn(const std::string& replies) {
    std::size_t found = 0;
    for (std::size_t at = replies.find("HTTP/1.1 200"); at != std::string::npos;
         at = replies.find("HTTP/1.1 200", at + 1))
        ++found;
    return found;
}

// Adds certificates to the service fixture. They are made by the openssl command in the scratch
// folder, so these tests need that program on the machine.
class HttpTest : public ServiceTest {
protected:
    // Port 0 lets the system choose, so a test must ask the server for its baseUrl. The country is
    // given in small letters and reaches the boards as "SE".
    HttpOptions plain{.listen = "127.0.0.1:0", .country = "se"};

    HttpOptions withNewCertificate() {
        const std::string command = fmt::format(
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj "
            "/CN=test "
            "-addext subjectAltName=IP:127.0.0.1 -out '{}' -keyout '{}' 2>/dev/null",
            (scratch / "cert.pem").string(), (scratch / "key.pem").string());
        EXPECT_EQ(std::system(command.c_str()), 0);
        HttpOptions secure = plain;
        // With a zero byte as the delimiter, which PEM text does not contain, getline reads the
        // whole file.
        std::getline(std::ifstream(scratch / "cert.pem"), secure.certificate, '\0');
        std::getline(std::ifstream(scratch / "key.pem"), secure.key, '\0');
        return secure;
    }

    /// A home-made authority of that name, as a PEM file in the scratch folder beside its key.
    std::filesystem::path newAuthority(const std::string& name) {
        std::filesystem::path authority = scratch / (name + ".pem");
        run(
            fmt::format("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 "
                        "-subj /CN={} -out '{}' -keyout '{}'",
                        name, authority.string(), keyOf(authority).string()));
        return authority;
    }

    /// HTTPS with a certificate for 127.0.0.1 that `authority` has signed.
    HttpOptions certifiedBy(const std::filesystem::path& authority) {
        // The name carries the authority's, so servers certified by different authorities do not
        // overwrite each other's files. The request and the names file are needed just during the
        // call and are written anew each time.
        const std::filesystem::path certificate = scratch / ("server-of-" + authority.filename().string());
        const std::filesystem::path request = scratch / "request.csr";
        const std::filesystem::path names = scratch / "names.ext";
        std::ofstream(names) << "subjectAltName=IP:127.0.0.1\n";
        run(fmt::format(
            "openssl req -new -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj /CN=server "
            "-out '{}' -keyout '{}'",
            request.string(), keyOf(certificate).string()));
        run(fmt::format(
            "openssl x509 -req -in '{}' -CA '{}' -CAkey '{}' -set_serial {} -days 2 -extfile '{}' -out '{}'",
            request.string(), authority.string(), keyOf(authority).string(), ++serial_, names.string(),
            certificate.string()));
        HttpOptions secure = plain;
        std::getline(std::ifstream(certificate), secure.certificate, '\0');
        std::getline(std::ifstream(keyOf(certificate)), secure.key, '\0');
        return secure;
    }

private:
    // Works on its own copy of the path: "system.pem" gives "system.key" and the caller's path
    // stays as it was.
    static std::filesystem::path keyOf(std::filesystem::path certificate) {
        return certificate.replace_extension(".key");
    }
    static void run(const std::string& command) {
        // A failure ends this helper alone. The test is marked as failed but carries on with
        // whatever files there are.
        ASSERT_EQ(std::system((command + " 2>/dev/null").c_str()), 0) << command;
    }

    int serial_ = 0;
};

TEST_F(HttpTest, TheRealClientPostsOverHttpsToAServerItTrustsAndToNoOther) {
    const HttpServer server(*service, withNewCertificate());
    const std::string base = server.baseUrl();
    // Characters that mean something in a form, in SQL and in JSON. The name has to come back from
    // the board exactly as it was sent.
    const std::string name = "空 &=+%41\"\\'); DROP TABLE scores;--";
    Fields score = scoreForm("ann", 42);
    score[1].second = name;
    {
        // Nobody keeps the reply, and the game quits at once.
        CurlHttp({.extraAuthority = scratch / "cert.pem"})
            .post(base + "skyrend/savegame_tournament.php", score);
    }

    CurlHttp client({.extraAuthority = scratch / "cert.pem"});
    EXPECT_EQ(await(client, client.get(base)).error, "");
    const Json rows = Json::parse(
        await(client, client.post(base + "skyrend/leaderboardrequest.php", {{"userid", "bob"}})).text);
    // Proves that the score arrived although its client was destroyed right after posting it.
    EXPECT_EQ(rows[0]["name"], name);
    EXPECT_EQ(rows[0]["country"], "SE");
    EXPECT_TRUE(await(client, client.get("https://localhost" + base.substr(base.rfind(':')))).failed());

    CurlHttp stranger;
    EXPECT_TRUE(await(stranger, stranger.get(base)).failed());
}

// libcurl finds the system's authorities in a bundle, in a folder, or in both, as it was built.
TEST_F(HttpTest, AnExtraAuthorityIsTrustedBesideTheSystemsOnEveryKindOfLibcurl) {
    const std::filesystem::path system = newAuthority("system");
    const std::filesystem::path extra = newAuthority("extra");
    const std::filesystem::path folder = scratch / "system-folder";
    std::filesystem::create_directory(folder);
    std::filesystem::copy_file(system, folder / "system.pem");
    // OpenSSL looks up authorities in a folder by a hash of their names. Rehash makes the links
    // for that; without them system.pem would lie there unnoticed.
    ASSERT_EQ(std::system(fmt::format("openssl rehash '{}'", folder.string()).c_str()), 0);
    const HttpServer publicServer(*service, certifiedBy(system));
    const HttpServer homeMadeServer(*service, certifiedBy(extra));

    struct Case {
        const char* kind;
        platform::CurlAuthorities system;
        std::filesystem::path extra;
        bool reachesHomeMade;
    };
    for (const auto& [kind, authorities, extraAuthority, reachesHomeMade] : {
             Case{"bundle", {.bundle = system}, extra, true},
             Case{"folder", {.folder = folder}, extra, true},
             Case{"bundle and folder", {.bundle = system, .folder = folder}, extra, true},
             Case{"bundle, nothing extra", {.bundle = system}, {}, false},
             Case{"folder, nothing extra", {.folder = folder}, {}, false},
         }) {
        CurlHttp client({.extraAuthority = extraAuthority, .systemAuthorities = authorities});
        // Has to hold in every case: adding an authority must not push out those of the system.
        EXPECT_EQ(await(client, client.get(publicServer.baseUrl())).error, "") << kind;
        EXPECT_EQ(await(client, client.get(homeMadeServer.baseUrl())).failed(), !reachesHomeMade) << kind;
    }
}

TEST_F(HttpTest, TheClientEndsWhatItMustNotOrCannotFinishWithAnError) {
    const HttpServer server(*service, plain);
    CurlHttp client({.maxReplyBytes = 100});
    // A remote host, a loopback address that is just the user name before the "@", one that merely
    // begins a longer host name, and a file. Judging a URL by how it starts would let the middle
    // two through.
    for (const char* url : {"http://192.0.2.1/", "http://127.0.0.1@192.0.2.1/", "http://127.0.0.1.invalid/",
                            "file:///etc/hostname"}) {
        EXPECT_TRUE(await(client, client.get(url)).error.starts_with("only https")) << url;
    }
    const std::string scripts = server.baseUrl() + "skyrend/";
    // Stores a row for the next request, whose answer then exceeds the 100 bytes, while "done"
    // fits.
    EXPECT_EQ(await(client, client.post(scripts + "savegame_events.php", scoreForm("ann", 10))).text, "done");
    EXPECT_EQ(
        await(client, client.post(scripts + "leaderboardrequest_events.php", {{"userid", "ann"}})).error,
        "the reply is too long");
    EXPECT_EQ(await(client, client.post(scripts + "other.php", {})).error, "status 404");
    EXPECT_EQ(
        await(client, client.post(scripts + "getdeviceid.php", {{"userid", std::string(20'000, 'u')}})).error,
        "status 413");

    Socket dead;
    CurlHttp impatient({.timeout = 50ms});
    const HttpReply slow = await(impatient, impatient.get(dead.playDead()));
    // The kernel took the connection and no answer came, so this counts as timed out.
    EXPECT_TRUE(slow.failed() && slow.timedOut) << slow.error;
    // Out of time before a connection was made: a network that swallows everything, not a slow page.
    Socket unreachable;
    const HttpReply unconnected = await(impatient, impatient.get(unreachable.refuseToConnect()));
    EXPECT_TRUE(unconnected.failed() && !unconnected.timedOut) << unconnected.error;
    // Nothing is expected to listen on port 1, so the call is turned down at once: a failure, but
    // not one of time.
    EXPECT_FALSE(await(impatient, impatient.get("http://127.0.0.1:1/")).timedOut);
}

TEST_F(HttpTest, AProbeSucceedsOnAPageThatIsTooLongToKeep) {
    const HttpServer server(*service, plain);
    CurlHttp client({.maxReplyBytes = 1});
    const HttpReply page = await(client, client.get(server.baseUrl()));
    // Joined, so that one check covers both: no error, and nothing kept of a page longer than one
    // byte. The status is still looked at, as the absent page shows.
    EXPECT_EQ(page.error + page.text, "");
    EXPECT_EQ(await(client, client.get(server.baseUrl() + "absent")).error, "status 404");
}

TEST_F(HttpTest, OneAddressHoldsOnlyItsShareOfConnectionsAndASlowRequestIsCutOff) {
    plain.connectionsPerAddress = 3;
    plain.headDeadline = plain.bodyDeadline = 200ms;
    const HttpServer server(*service, plain);
    const std::string url = server.baseUrl();
    // Lacks the empty line that ends a head, so the server goes on waiting for more.
    const std::string slowHead = "POST /skyrend/getdeviceid.php HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    std::list<Socket> share(3);
    for (Socket& socket : share) socket.sendTo(url, slowHead);
    Socket beyond;
    beyond.sendTo(url, "GET / HTTP/1.0\r\n\r\n");
    // The fourth connection from one address is closed without a word, while the one from a
    // neighbouring address is answered.
    EXPECT_EQ(beyond.receiveAll(), "");
    Socket neighbour("127.0.0.2");
    neighbour.sendTo(url, "GET / HTTP/1.0\r\n\r\n");
    EXPECT_TRUE(neighbour.receiveAll().ends_with("Skyrend"));

    // Far sooner than the server's idle timeout, which a byte now and then would put off anyway.
    for (const Socket& socket : share) EXPECT_TRUE(socket.isClosedWithin(2s));
    Socket slowBody("127.0.0.3");
    // The head is complete but just 7 of the 50 promised bytes follow, so this one falls to the
    // deadline for bodies. It calls from an address of its own to stay clear of the share used
    // above.
    slowBody.sendTo(url, slowHead + "Content-Length: 50\r\n\r\nuserid=");
    EXPECT_TRUE(slowBody.isClosedWithin(2s));
    // The first address gets served again, so connections that were cut off no longer count
    // towards its share.
    Socket after;
    after.sendTo(url, "GET / HTTP/1.0\r\n\r\n");
    EXPECT_TRUE(after.receiveAll().ends_with("Skyrend"));
}

TEST_F(HttpTest, StalledConnectionsHoldUpNobodyAndOnlyTheNamedHeaderSetsTheCountry) {
    std::string log;
    plain.countryHeader = "X-Country";
    plain.log = [&log](std::string_view line) { log += std::string(line) + '\n'; };
    plain.connectionsPerAddress = 200;  // all of them come from one address
    {
        // The server lives in this inner block, so it has gone before the test reads the log that
        // it writes to.
        const HttpServer server(*service, plain);
        std::list<Socket> stalled(100);
        for (Socket& socket : stalled) {
            socket.sendTo(server.baseUrl(),
                          "POST /skyrend/getdeviceid.php HTTP/1.0\r\nContent-Length: 50\r\n\r\nuser");
        }
        // Fields serves here as a plain list of pairs: a user and the header line sent with that
        // user's score.
        for (const auto& [user, header] : Fields{{"secret1", "X-Country: jp"}, {"secret2", "X-Other: FR"}}) {
            const std::string body = "planeid=1&finalscore=10&userid=" + user;
            Socket socket;
            socket.sendTo(
                server.baseUrl(),
                fmt::format(
                    "POST /skyrend/savegame_events.php HTTP/1.0\r\n{}\r\nContent-Length: {}\r\n\r\n{}",
                    header, body.size(), body));
            EXPECT_TRUE(socket.receiveAll().ends_with("done"));
        }
    }
    const Json rows = Json::parse(call("leaderboardrequest_events", {{"userid", "me"}}).text);
    // Both have 10 points, so the earlier post comes first. Its "jp" came through the named
    // header. The other header is ignored, and that user gets the configured country.
    EXPECT_EQ(rows[0]["country"], "JP");
    EXPECT_EQ(rows[1]["country"], "SE");
    // One line for each answered request and none for the hundred stalled ones. The user ids from
    // the bodies stay out of it.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2);
    EXPECT_EQ(log.find("secret"), std::string::npos);
}

TEST_F(HttpTest, ANewcomerToAFullServerEndsTheLongestIdleConnectionThenTheRequestLeastFarOn) {
    plain.connections = 5;
    plain.grace = 300ms;
    const HttpServer server(*service, plain);
    const std::string url = server.baseUrl();
    const std::string get = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    const std::string head = "POST /skyrend/getdeviceid.php HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    // 7 of the 50 promised bytes have come; the ten more that `furtherOn` adds bring it to 17.
    const std::string body = head + "Content-Length: 50\r\n\r\nuserid=";

    // Made in this order, ended in the order of the list.
    std::list<Socket> held;
    Socket& idleFirst = held.emplace_back("127.0.0.3");
    idleFirst.sendTo(url, get);
    // Waiting for the answer makes sure that this connection is idle before the next one is, and
    // so has been idle the longest.
    EXPECT_TRUE(idleFirst.receiveUntil("Skyrend").ends_with("Skyrend"));
    Socket& idleLater = held.emplace_back("127.0.0.3");
    idleLater.sendTo(url, get);
    EXPECT_TRUE(idleLater.receiveUntil("Skyrend").ends_with("Skyrend"));
    Socket& furtherOn = held.emplace_back("127.0.0.4");
    furtherOn.sendTo(url, body + "0123456789");
    Socket& headOnly = held.emplace_back("127.0.0.4");
    headOnly.sendTo(url, head);
    Socket& bodyBegun = held.emplace_back("127.0.0.4");
    bodyBegun.sendTo(url, body);
    // The idle ones go by how long they have been idle. The others go by progress: an unfinished
    // head, then 7 bytes of a body, then 17. `furtherOn` was made before the two that go ahead of
    // it, so ending requests by age alone would fail here.
    const std::vector<Socket*> order{&idleFirst, &idleLater, &headOnly, &bodyBegun, &furtherOn};
    // Takes the held connections past their grace, after which they may be ended to make room.
    std::this_thread::sleep_for(plain.grace + 100ms);

    // Each newcomer sends only part of its head, and is spared while it is young.
    std::list<Socket> newcomers;
    for (std::size_t ended = 0; ended < order.size(); ++ended) {
        newcomers.emplace_back("127.0.0.5").sendTo(url, head);
        EXPECT_TRUE(order[ended]->isClosedWithin(1s)) << ended;
        // Each newcomer may cost one connection, so the rest of the list must still be open at
        // this moment.
        for (std::size_t later = ended + 1; later < order.size(); ++later) {
            EXPECT_FALSE(order[later]->isClosedWithin(0ms)) << ended << " " << later;
        }
    }
    // The five newcomers now fill the server with unfinished heads. The player is still answered,
    // and the oldest newcomer makes way.
    Socket player("127.0.0.2");
    player.sendTo(url, "GET / HTTP/1.0\r\n\r\n");
    EXPECT_TRUE(player.receiveAll().ends_with("Skyrend"));
    EXPECT_TRUE(newcomers.front().isClosedWithin(1s));
}

TEST_F(HttpTest, AKeptConnectionClosesAfterItsShareOfRequestsOrOfTime) {
    const std::string get = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    {
        plain.requestsPerConnection = 2;
        const HttpServer server(*service, plain);
        Socket busy;
        // Three requests in one go, where two are allowed: two answers come back and then the
        // connection closes.
        busy.sendTo(server.baseUrl(), get + get + get);
        const auto [answers, closed] = busy.receiveUntilClosed();
        EXPECT_EQ(answersIn(answers), 2U) << answers;
        EXPECT_TRUE(closed);
    }
    // Raised so far that the connection's age is the one limit this part can run into.
    plain.requestsPerConnection = 100;
    plain.connectionLife = 300ms;
    const HttpServer server(*service, plain);
    Socket old;
    old.sendTo(server.baseUrl(), get);
    EXPECT_TRUE(old.receiveUntil("Skyrend").ends_with("Skyrend"));
    std::this_thread::sleep_for(plain.connectionLife);
    // Sent after the connection's life is over. It is still answered, with "Connection: close", so
    // the client does not lose a request that was already on its way.
    old.sendMore(get);
    const auto [lastAnswer, closed] = old.receiveUntilClosed();
    EXPECT_EQ(answersIn(lastAnswer), 1U) << lastAnswer;
    EXPECT_NE(lastAnswer.find("Connection: close"), std::string::npos);
    EXPECT_TRUE(closed);
}

TEST_F(HttpTest, ARequestWhoseLengthIsInDoubtIsRefusedAndEndsItsConnection) {
    const HttpServer server(*service, plain);
    const std::string body = "userid=ann&platform=x";
    // A whole request placed right behind the body. The body has 21 bytes and this has 60, so a
    // length of 21 makes it a second request, and a length of 81 makes it part of the first one's
    // body.
    const std::string smuggled = "GET /hidden HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    struct Case {
        std::string headers;
        bool refused;
    };
    for (const auto& [headers, refused] : {
             // The same length twice leaves no doubt and is accepted. Two different lengths are
             // refused in either order and whatever the case of the header's name, and so is a
             // length beside a chunked body.
             Case{fmt::format("Content-Length: {0}\r\nContent-Length: {0}\r\n", body.size()), false},
             Case{fmt::format("Content-Length: {}\r\nContent-Length: {}\r\n", body.size(),
                              body.size() + smuggled.size()),
                  true},
             Case{fmt::format("Content-Length: {}\r\ncontent-length: {}\r\n", body.size() + smuggled.size(),
                              body.size()),
                  true},
             Case{fmt::format("Content-Length: {}\r\nTransfer-Encoding: chunked\r\n", body.size()), true},
             Case{fmt::format("Transfer-Encoding: chunked\r\nContent-Length: {}\r\n", body.size()), true},
         }) {
        Socket socket;
        socket.sendTo(server.baseUrl(),
                      fmt::format("POST /skyrend/getdeviceid.php HTTP/1.1\r\nHost: 127.0.0.1\r\n{}\r\n{}{}",
                                  headers, body, smuggled));
        const auto [replies, closed] = socket.receiveUntilClosed();
        if (refused) {
            EXPECT_TRUE(replies.starts_with("HTTP/1.1 400")) << headers << replies;
            // The search starts behind the first status line, so a second answer of any kind would
            // be found.
            EXPECT_EQ(replies.find("HTTP/1.1", 1), std::string::npos) << headers << replies;
            EXPECT_TRUE(closed) << headers;
        } else {
            EXPECT_TRUE(replies.starts_with("HTTP/1.1 200")) << headers << replies;
            // Here the request behind the body is read as one of its own. Its page does not exist,
            // hence the 404, and its "Connection: close" ends the reading without a wait.
            EXPECT_NE(replies.find("HTTP/1.1 404"), std::string::npos) << headers << replies;
        }
    }
}

TEST_F(HttpTest, AnAnswerThatIsNotTakenInTimeEndsTheConnection) {
    plain.answerDeadline = 300ms;
    // High enough that the number of requests cannot be what closes the connection.
    plain.requestsPerConnection = 1'000'000;
    const HttpServer server(*service, plain);
    Socket reader;
    reader.takeLittleAtOnce();
    const std::string get = "GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    reader.sendTo(server.baseUrl(), get);
    // The reader asks on and on without reading, so the answers pile up until the server can send
    // no more. The 1 is the request that went with sendTo.
    const int asked = 1 + reader.sendWhileTaken(get, 100'000);
    std::this_thread::sleep_for(plain.answerDeadline + 1s);
    const auto [answers, closed] = reader.receiveUntilClosed();
    EXPECT_TRUE(closed);
    // Some requests went unanswered, so the connection was ended with answers still owed and not
    // after the last of them.
    EXPECT_LT(answersIn(answers), static_cast<std::size_t>(asked));
}

}  // namespace
}  // namespace skyrend::server
