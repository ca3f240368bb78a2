#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace skyrend::platform {

/// The fields of a posted form, in order.
using Form = std::vector<std::pair<std::string, std::string>>;

/// The answer to a request, filled in by `Http::poll` once it is there.
struct HttpReply {
    bool done = false;
    std::string error;  ///< empty unless the request failed or its status was 400 or above
    std::string text;
    bool timedOut = false;  ///< failed only because a server that took the call was too slow to answer

    bool failed() const { return !error.empty(); }
};

/// Web requests that never block. Each runs to its end even if nobody keeps its reply.
class Http {
public:
    virtual ~Http() = default;

    virtual std::shared_ptr<const HttpReply> get(const std::string& url) = 0;
    virtual std::shared_ptr<const HttpReply> post(const std::string& url, const Form& form) = 0;
    /// Moves the requests along; called once a frame.
    virtual void poll() = 0;
};

}  // namespace skyrend::platform
