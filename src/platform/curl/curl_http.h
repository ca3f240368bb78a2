#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/http.h"

namespace skyrend::platform {

class CurlTransfer;

struct CurlOptions {
    /// A PEM file of certificate authorities to trust beside the system's; may be empty.
    std::filesystem::path extraAuthority;
    std::chrono::milliseconds timeout{20'000};
    /// A longer reply to a post fails; a longer page arrives without its text.
    std::size_t maxReplyBytes = 1 << 20;
};

/// Real web requests, through libcurl's multi interface so that none of them ever holds up a frame.
/// Certificates are checked, and plain http is for this machine only.
class CurlHttp final : public Http {
public:
    explicit CurlHttp(CurlOptions options = {});
    /// Gives posts that are still on their way a moment to arrive.
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    std::shared_ptr<const HttpReply> get(const std::string& url) override;
    std::shared_ptr<const HttpReply> post(const std::string& url, const Form& form) override;
    void poll() override;

private:
    std::shared_ptr<const HttpReply> start(const std::string& url, const Form* form);

    CurlOptions options_;
    void* multi_;
    std::vector<std::unique_ptr<CurlTransfer>> transfers_;
};

}  // namespace skyrend::platform
