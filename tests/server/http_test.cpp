#include <arpa/inet.h>
#include <fmt/core.h>
#include <unistd.h>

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

HttpReply await(CurlHttp& client, const std::shared_ptr<const HttpReply>& reply) {
    for (; !reply->done; std::this_thread::sleep_for(1ms)) client.poll();
    return *reply;
}

/// A bare loopback socket, for behaving as no proper client or server would.
class Socket {
public:
    Socket() = default;
    Socket(const Socket&) = delete;
    ~Socket() { close(descriptor_); }

    void sendTo(const std::string& url, const std::string& bytes) {
        address_.sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1)));
        ASSERT_EQ(connect(descriptor_, address(), sizeof address_), 0);
        ASSERT_EQ(write(descriptor_, bytes.data(), bytes.size()), std::ssize(bytes));
    }
    std::string receiveAll() const {
        std::string bytes;
        for (char byte = 0; read(descriptor_, &byte, 1) == 1;) bytes += byte;
        return bytes;
    }
    /// Takes connections and never answers them; gives its address.
    std::string playDead() {
        socklen_t size = sizeof address_;
        EXPECT_EQ(bind(descriptor_, address(), size), 0);
        listen(descriptor_, 1);
        getsockname(descriptor_, address(), &size);
        return fmt::format("http://127.0.0.1:{}/", ntohs(address_.sin_port));
    }

private:
    sockaddr* address() { return reinterpret_cast<sockaddr*>(&address_); }

    int descriptor_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address_{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
};

class HttpTest : public ServiceTest {
protected:
    HttpOptions plain{.listen = "127.0.0.1:0", .country = "se"};

    HttpOptions withNewCertificate() {
        const std::string command = fmt::format(
            "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj "
            "/CN=test "
            "-addext subjectAltName=IP:127.0.0.1 -out '{}' -keyout '{}' 2>/dev/null",
            (scratch / "cert.pem").string(), (scratch / "key.pem").string());
        EXPECT_EQ(std::system(command.c_str()), 0);
        HttpOptions secure = plain;
        std::getline(std::ifstream(scratch / "cert.pem"), secure.certificate, '\0');
        std::getline(std::ifstream(scratch / "key.pem"), secure.key, '\0');
        return secure;
    }
};

TEST_F(HttpTest, TheRealClientPostsOverHttpsToAServerItTrustsAndToNoOther) {
    const HttpServer server(*service, withNewCertificate());
    const std::string base = server.baseUrl();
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
    EXPECT_EQ(rows[0]["name"], name);
    EXPECT_EQ(rows[0]["country"], "SE");
    EXPECT_TRUE(await(client, client.get("https://localhost" + base.substr(base.rfind(':')))).failed());

    CurlHttp stranger;
    EXPECT_TRUE(await(stranger, stranger.get(base)).failed());
}

TEST_F(HttpTest, TheClientEndsWhatItMustNotOrCannotFinishWithAnError) {
    const HttpServer server(*service, plain);
    CurlHttp client({.maxReplyBytes = 100});
    for (const char* url : {"http://192.0.2.1/", "http://127.0.0.1@192.0.2.1/", "http://127.0.0.1.invalid/",
                            "file:///etc/hostname"}) {
        EXPECT_TRUE(await(client, client.get(url)).error.starts_with("only https")) << url;
    }
    const std::string scripts = server.baseUrl() + "skyrend/";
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
    EXPECT_TRUE(slow.failed() && slow.timedOut) << slow.error;
    EXPECT_FALSE(await(impatient, impatient.get("http://127.0.0.1:1/")).timedOut);
}

TEST_F(HttpTest, AProbeSucceedsOnAPageThatIsTooLongToKeep) {
    const HttpServer server(*service, plain);
    CurlHttp client({.maxReplyBytes = 1});
    const HttpReply page = await(client, client.get(server.baseUrl()));
    EXPECT_EQ(page.error + page.text, "");
    EXPECT_EQ(await(client, client.get(server.baseUrl() + "absent")).error, "status 404");
}

TEST_F(HttpTest, StalledConnectionsHoldUpNobodyAndOnlyTheNamedHeaderSetsTheCountry) {
    std::string log;
    plain.countryHeader = "X-Country";
    plain.log = [&log](std::string_view line) { log += std::string(line) + '\n'; };
    {
        const HttpServer server(*service, plain);
        std::list<Socket> stalled(100);
        for (Socket& socket : stalled) {
            socket.sendTo(server.baseUrl(),
                          "POST /skyrend/getdeviceid.php HTTP/1.0\r\nContent-Length: 50\r\n\r\nuser");
        }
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
    EXPECT_EQ(rows[0]["country"], "JP");
    EXPECT_EQ(rows[1]["country"], "SE");
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2);
    EXPECT_EQ(log.find("secret"), std::string::npos);
}

}  // namespace
}  // namespace skyrend::server
