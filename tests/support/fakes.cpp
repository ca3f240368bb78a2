/*
 * Records what the game sends to its sound and network backends, so that tests can read it back. A
 * request goes through answer(), which picks a scripted reply or asks the wrapped service and
 * queues the result; the caller holds an empty reply that poll() later fills in place.
 */
#include "support/fakes.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace skyrend {

int RecordingAudio::timesPlayed(const std::string& name) const {
    const auto found = plays_.find(name);
    return found == plays_.end() ? 0 : found->second;
}

void RecordingAudio::play(Sound sound) {
    const std::string& name = names_.at(sound);
    ++plays_[name];
    if (volume_ > 0) heard_.push_back(name);
}

platform::Audio::Sound RecordingAudio::load(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) throw std::runtime_error("no sound " + file.string());
    names_.push_back(file.stem());
    // The handle is the position in names_, so entries must keep their order: if coin.wav is
    // loaded first, it is sound 0, named "coin".
    return static_cast<Sound>(names_.size()) - 1;
}

std::string ScriptedHttp::Post::field(const std::string& name) const {
    const auto found = std::ranges::find(form, name, &platform::Form::value_type::first);
    if (found == form.end()) throw std::runtime_error("the post to " + script + " has no field " + name);
    return found->second;
}

std::vector<ScriptedHttp::Post> ScriptedHttp::postsTo(const std::string& script) const {
    std::vector<Post> found;
    std::ranges::copy_if(posts, std::back_inserter(found),
                         [&](const Post& post) { return post.script == script; });
    return found;
}

template <class Ask>
std::shared_ptr<const platform::HttpReply> ScriptedHttp::answer(const std::string& script, Ask askService) {
    // A script's own entry goes before kAny; with neither, the default Answer passes the request
    // on to the service.
    const auto found = answers.contains(script) ? answers.find(script) : answers.find(kAny);
    const Answer scripted = found == answers.end() ? Answer{} : found->second;

    std::shared_ptr<const platform::HttpReply> source;
    // Timeouts, failures and fixed texts never reach the service. A request that is merely lost
    // does, and poll() then replaces its reply.
    if (scripted.timesOut) {
        source = std::make_shared<platform::HttpReply>(
            platform::HttpReply{.done = true, .error = "timed out", .timedOut = true});
    } else if (scripted.failed || scripted.text) {
        source = std::make_shared<platform::HttpReply>(
            platform::HttpReply{true, scripted.failed ? "no connection" : "", scripted.text.value_or("")});
    } else {
        source = askService();
    }
    pending_.push_back({std::make_shared<platform::HttpReply>(), source, scripted.frames, scripted.lost});
    return pending_.back().reply;
}

std::shared_ptr<const platform::HttpReply> ScriptedHttp::get(const std::string& url) {
    return answer(kProbe, [&] { return service_->get(url); });
}

std::shared_ptr<const platform::HttpReply> ScriptedHttp::post(const std::string& url,
                                                              const platform::Form& form) {
    // Noted before it is answered, so failed posts are listed too. The script is what follows the
    // last slash.
    posts.push_back({url.substr(url.rfind('/') + 1), form});
    return answer(posts.back().script, [&] { return service_->post(url, form); });
}

void ScriptedHttp::poll() {
    service_->poll();
    for (Pending& pending : pending_) {
        // With frames at 2, the first two polls pass by and the third copies the reply; it is
        // copied again at each poll until the source is done.
        if (pending.frames-- > 0) continue;
        *pending.reply = *pending.source;
        if (pending.lost && pending.reply->done) *pending.reply = {.done = true, .error = "no connection"};
    }
    std::erase_if(pending_, [](const Pending& pending) { return pending.reply->done; });
}

}  // namespace skyrend
