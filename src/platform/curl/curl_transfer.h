#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>

#include "platform/curl/curl_http.h"

namespace skyrend::platform {

/// One request of a `CurlHttp`, from its start to its reply.
class CurlTransfer {
public:
    /// Starts a post of `form`, or a GET without one. A request that may not be made is done at once.
    CurlTransfer(CURLM* multi, const CurlOptions& options, const CurlTrust& trust, const std::string& url,
                 const Form* form);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    static CurlTransfer& of(CURL* handle);

    void finish(CURLcode result);
    bool isPost() const { return isPost_; }
    std::shared_ptr<const HttpReply> reply() const { return reply_; }

private:
    static std::size_t receive(const char* bytes, std::size_t size, std::size_t count, void* self);
    void setAddress(const std::string& url);
    void setAuthorities(const CurlTrust& trust);
    void setForm(const Form& form);

    CURLM* multi_;
    CURL* handle_;
    bool isPost_;
    std::size_t maxReplyBytes_;
    std::string received_;
    std::shared_ptr<HttpReply> reply_ = std::make_shared<HttpReply>();
};

}  // namespace skyrend::platform
