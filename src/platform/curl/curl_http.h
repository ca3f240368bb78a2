#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/http.h"

namespace skyrend::platform {

class CurlTransfer;

/// What every request trusts, worked out once.
struct CurlTrust {
    std::string bundle;       ///< empty for none
    std::string folder;       ///< empty for none
    std::string authorities;  ///< PEM text trusted in place of `bundle`, if there is any
};

/// Where certificate authorities are kept: one PEM bundle, a folder of them named by their hashes, or both.
struct CurlAuthorities {
    std::filesystem::path bundle;
    std::filesystem::path folder;
};

struct CurlOptions {
    /// A PEM file of certificate authorities to trust beside the system's; may be empty.
    std::filesystem::path extraAuthority;
    /// The system's authorities; left out, they are where libcurl was built to find them.
    std::optional<CurlAuthorities> systemAuthorities;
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
    CurlTrust trust_;
    void* multi_;
    std::vector<std::unique_ptr<CurlTransfer>> transfers_;
};

}  // namespace skyrend::platform
