#include "platform/curl/curl_transfer.h"

#include <arpa/inet.h>
#include <fmt/core.h>

#include "platform/log.h"

namespace skyrend::platform {
namespace {

constexpr long kFirstErrorStatus = 400;

/// Takes over a text that libcurl has allocated.
std::string adopt(char* text) {
    const std::unique_ptr<char, decltype(&curl_free)> owner(text, &curl_free);
    return text ? text : "";
}

/// Asks libcurl's own parser for the host, so that the host checked is the host called.
bool isLoopback(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
    char* part = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &part, 0) != CURLUE_OK) {
        return false;
    }
    const std::string host = adopt(part);
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) {
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    }
    return host == "localhost" || host == "[::1]";
}

}  // namespace

CurlTransfer::CurlTransfer(CURLM* multi, const CurlOptions& options, const CurlTrust& trust,
                           const std::string& url, const Form* form)
    : multi_(multi),
      handle_(curl_easy_init()),
      isPost_(form != nullptr),
      maxReplyBytes_(options.maxReplyBytes) {
    setAddress(url);
    setAuthorities(trust);
    if (form) setForm(*form);
    curl_easy_setopt(handle_, CURLOPT_PRIVATE, this);
    curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &receive);
    curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
    // Without this, giving up on a request waits for its name look-up to end.
    curl_easy_setopt(handle_, CURLOPT_QUICK_EXIT, 1L);
    if (curl_multi_add_handle(multi_, handle_) != CURLM_OK) finish(CURLE_FAILED_INIT);
}

CurlTransfer::~CurlTransfer() {
    curl_multi_remove_handle(multi_, handle_);
    curl_easy_cleanup(handle_);
}

CurlTransfer& CurlTransfer::of(CURL* handle) {
    void* self = nullptr;
    curl_easy_getinfo(handle, CURLINFO_PRIVATE, &self);
    return *static_cast<CurlTransfer*>(self);
}

void CurlTransfer::finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    reply_->done = true;
    // A page that is too long to keep still shows that the network is there.
    if (result == CURLE_OK || (result == CURLE_WRITE_ERROR && !isPost_)) {
        if (result == CURLE_OK) reply_->text = std::move(received_);
        if (status >= kFirstErrorStatus) reply_->error = fmt::format("status {}", status);
    } else if (result == CURLE_WRITE_ERROR) {
        reply_->error = "the reply is too long";
    } else if (result == CURLE_UNSUPPORTED_PROTOCOL) {
        reply_->error = "only https is allowed, or http to this machine";
    } else {
        reply_->error = curl_easy_strerror(result);
        // Only a server that took the call and then kept us waiting was slow; a call that nobody took
        // is a network that is gone.
        curl_off_t connected = 0;
        curl_easy_getinfo(handle_, CURLINFO_CONNECT_TIME_T, &connected);
        reply_->timedOut = result == CURLE_OPERATION_TIMEDOUT && connected > 0;
    }
    if (reply_->failed()) log("A request failed: " + reply_->error);
}

std::size_t CurlTransfer::receive(const char* bytes, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    const std::size_t length = size * count;
    if (transfer.received_.size() + length > transfer.maxReplyBytes_) return 0;
    transfer.received_.append(bytes, length);
    return length;
}

void CurlTransfer::setAddress(const std::string& url) {
    const bool local = isLoopback(url);
    curl_easy_setopt(handle_, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, local ? "http,https" : "https");
    if (local) curl_easy_setopt(handle_, CURLOPT_NOPROXY, "*");
}

void CurlTransfer::setAuthorities(const CurlTrust& trust) {
    const auto pathOrNone = [](const std::string& path) { return path.empty() ? nullptr : path.c_str(); };
    curl_easy_setopt(handle_, CURLOPT_CAINFO, pathOrNone(trust.bundle));
    curl_easy_setopt(handle_, CURLOPT_CAPATH, pathOrNone(trust.folder));
    if (!trust.authorities.empty()) {
        // libcurl copies the text; the cast only meets the type of its field.
        curl_blob blob{.data = const_cast<char*>(trust.authorities.data()),
                       .len = trust.authorities.size(),
                       .flags = CURL_BLOB_COPY};
        curl_easy_setopt(handle_, CURLOPT_CAINFO_BLOB, &blob);
    }
}

void CurlTransfer::setForm(const Form& form) {
    const auto escape = [this](const std::string& text) {
        return adopt(curl_easy_escape(handle_, text.c_str(), static_cast<int>(text.size())));
    };
    std::string body;
    for (const auto& [name, value] : form) {
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", escape(name), escape(value));
    }
    curl_easy_setopt(handle_, CURLOPT_COPYPOSTFIELDS, body.c_str());
}

}  // namespace skyrend::platform
