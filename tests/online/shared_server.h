/*
 * Lets a game talk to a real server inside the test process: requests go through the real client
 * to a loopback address, and the replies are kept in a list that poll empties. The service reads
 * its time from the public clock value, which a test can move.
 */
#pragma once

#include <algorithm>
#include <atomic>
#include <thread>

#include "platform/curl/curl_http.h"
#include "platform/posix/asset_folder.h"
#include "server/http/http_server.h"
#include "server/service.h"
#include "support/fakes.h"

namespace skyrend {

/// The real server on loopback, reached through the real client. Driven frames take no time, so a poll
/// waits for its replies.
class SharedServer : public platform::Http {
public:
    std::atomic<std::int64_t> now = FakeClock{}.utcSeconds();

    std::shared_ptr<const platform::HttpReply> get(const std::string& url) override {
        return waiting_.emplace_back(client_.get(server_.baseUrl() + url));
    }
    std::shared_ptr<const platform::HttpReply> post(const std::string& url,
                                                    const platform::Form& form) override {
        return waiting_.emplace_back(client_.post(server_.baseUrl() + url, form));
    }
    // Returns only when all replies requested so far are done, so a request is answered within one
    // poll however little driven time passes.
    void poll() override {
        while (!waiting_.empty()) {
            client_.poll();
            std::erase_if(waiting_, [](const auto& reply) { return reply->done; });
            std::this_thread::yield();
        }
    }

private:
    // The members depend on those above them: the service reads now, and the server refers to the
    // service. Keep this order, as destruction runs the other way.
    server::Service service_{{.databaseFile = ":memory:",
                              .utcSeconds = [this] { return now.load(); },
                              .housePilots = server::HousePilots::load(platform::findAssetFolder() /
                                                                       server::HousePilots::kAssetPath)}};
    server::HttpServer server_{service_, {.listen = "127.0.0.1:0", .country = "NZ"}};
    platform::CurlHttp client_;
    std::vector<std::shared_ptr<const platform::HttpReply>> waiting_;
};

}  // namespace skyrend
