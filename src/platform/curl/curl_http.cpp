#include "platform/curl/curl_http.h"

#include <curl/curl.h>

#include <algorithm>

#include "platform/curl/curl_transfer.h"

namespace skyrend::platform {
namespace {

constexpr std::chrono::seconds kGraceAtExit{1};
constexpr int kExitPollMs = 20;

CURLM* openMulti() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

}  // namespace

CurlHttp::CurlHttp(CurlOptions options) : options_(std::move(options)), multi_(openMulti()) {}

CurlHttp::~CurlHttp() {
    const auto deadline = std::chrono::steady_clock::now() + kGraceAtExit;
    const auto isPost = [](const auto& transfer) { return transfer->isPost(); };
    while (std::any_of(transfers_.begin(), transfers_.end(), isPost) &&
           std::chrono::steady_clock::now() < deadline) {
        curl_multi_poll(multi_, nullptr, 0, kExitPollMs, nullptr);
        poll();
    }
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

std::shared_ptr<const HttpReply> CurlHttp::get(const std::string& url) {
    return start(url, nullptr);
}

std::shared_ptr<const HttpReply> CurlHttp::post(const std::string& url, const Form& form) {
    return start(url, &form);
}

void CurlHttp::poll() {
    if (transfers_.empty()) return;
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        if (message->msg == CURLMSG_DONE) CurlTransfer::of(message->easy_handle).finish(message->data.result);
    }
    std::erase_if(transfers_, [](const auto& transfer) { return transfer->reply()->done; });
}

std::shared_ptr<const HttpReply> CurlHttp::start(const std::string& url, const Form* form) {
    auto transfer = std::make_unique<CurlTransfer>(multi_, options_, url, form);
    return transfers_.emplace_back(std::move(transfer))->reply();
}

}  // namespace skyrend::platform
