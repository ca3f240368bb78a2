#include "platform/curl/curl_http.h"

#include <curl/curl.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/curl/curl_transfer.h"
#include "platform/log.h"

namespace skyrend::platform {
namespace {

constexpr std::chrono::seconds kGraceAtExit{1};
constexpr int kExitPollMs = 20;

CURLM* openMulti() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

std::string textOf(const char* path) {
    return path ? path : "";
}

CurlAuthorities builtInAuthorities() {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), &curl_easy_cleanup);
    const char* bundle = nullptr;
    const char* folder = nullptr;
    curl_easy_getinfo(handle.get(), CURLINFO_CAINFO, &bundle);
    curl_easy_getinfo(handle.get(), CURLINFO_CAPATH, &folder);
    return {textOf(bundle), textOf(folder)};
}

std::string readPem(const std::filesystem::path& file) {
    std::ostringstream text;
    if (!(text << std::ifstream(file, std::ios::binary).rdbuf())) {
        log("Cannot read the certificate authorities in " + file.string());
    }
    return text.str();
}

// A folder of authorities is searched on demand, but a bundle is parsed whole for each connection, so
// a bundle is left out where a folder serves. The extra authority must not take the bundle's place,
// which is what naming it as the file to trust would do: it joins the bundle in one text instead.
CurlTrust trustOf(const CurlOptions& options) {
    const CurlAuthorities system = options.systemAuthorities.value_or(builtInAuthorities());
    CurlTrust trust{.bundle = system.folder.empty() ? system.bundle.string() : "", .folder = system.folder};
    if (!options.extraAuthority.empty()) {
        if (!trust.bundle.empty()) trust.authorities = readPem(trust.bundle) + "\n";
        trust.authorities += readPem(options.extraAuthority);
        trust.bundle.clear();
    }
    return trust;
}

}  // namespace

CurlHttp::CurlHttp(CurlOptions options) : options_(std::move(options)), multi_(openMulti()) {
    // After libcurl's global set-up, which asking it for its places needs.
    trust_ = trustOf(options_);
}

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
    auto transfer = std::make_unique<CurlTransfer>(multi_, options_, trust_, url, form);
    return transfers_.emplace_back(std::move(transfer))->reply();
}

}  // namespace skyrend::platform
