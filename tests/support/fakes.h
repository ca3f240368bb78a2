#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/address_opener.h"
#include "platform/audio.h"
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/http.h"

namespace skyrend {

/// A clock that moves only with the driven game's frames, or when told to.
class FakeClock : public platform::Clock {
public:
    static constexpr double kDay = 24 * 60 * 60;

    double now = 1'781'092'800;  ///< noon on Wednesday, 10 June 2026

    std::int64_t utcSeconds() const override { return static_cast<std::int64_t>(now); }
    int utcOffset() const override { return 0; }
};

/// Counts the sounds played instead of playing them.
class RecordingAudio : public platform::Audio {
public:
    /// How often the sound of that name, such as "coin", was started.
    int timesPlayed(const std::string& name) const;
    /// The names of the sounds started while the volume was up, in order.
    const std::vector<std::string>& heard() const { return heard_; }

    Sound load(const std::filesystem::path& file) override;
    void play(Sound sound) override;
    bool isPlaying(Sound /*sound*/) const override { return false; }
    float masterVolume() const override { return volume_; }
    void setMasterVolume(float volume) override { volume_ = volume; }

private:
    std::vector<std::string> names_;
    std::map<std::string, int> plays_;
    std::vector<std::string> heard_;
    float volume_ = 1;
};

/// Notes what would have been opened in a browser or put on the clipboard.
class RecordingDesktop : public platform::AddressOpener, public platform::Clipboard {
public:
    std::vector<std::string> opened;
    std::string clipboard;

    bool setText(const std::string& text) override {
        clipboard = text;
        return true;
    }

private:
    void launch(const std::string& address) override { opened.push_back(address); }
};

/// Stands between the game and a service: records the requests, and answers in its place where told to.
class ScriptedHttp : public platform::Http {
public:
    struct Answer {
        std::optional<std::string> text;  ///< the service's own when unset
        bool failed = false;              ///< the request never reaches the service
        int frames = 0;                   ///< how long the answer is held back
        bool lost = false;                ///< the service takes the request, but its answer never arrives
        bool timesOut = false;            ///< the client gives up waiting, once `frames` have passed
    };
    struct Post {
        std::string script;
        platform::Form form;

        std::string field(const std::string& name) const;
    };

    /// Stands for the connectivity probe, and any other GET, in `answers`.
    static constexpr const char* kProbe = "probe";
    /// Stands for every request that has no answer of its own.
    static constexpr const char* kAny = "*";

    explicit ScriptedHttp(std::shared_ptr<platform::Http> service) : service_(std::move(service)) {}

    /// By script name, such as "savegamev2.php". An answer holds until it is erased.
    std::map<std::string, Answer> answers;
    std::vector<Post> posts;

    std::vector<Post> postsTo(const std::string& script) const;
    /// The service itself, for acting as another player.
    platform::Http& service() const { return *service_; }

    std::shared_ptr<const platform::HttpReply> get(const std::string& url) override;
    std::shared_ptr<const platform::HttpReply> post(const std::string& url,
                                                    const platform::Form& form) override;
    void poll() override;

private:
    struct Pending {
        std::shared_ptr<platform::HttpReply> reply;
        std::shared_ptr<const platform::HttpReply> source;
        int frames;
        bool lost;
    };

    template <class Ask>
    std::shared_ptr<const platform::HttpReply> answer(const std::string& script, Ask askService);

    std::shared_ptr<platform::Http> service_;
    std::vector<Pending> pending_;
};

}  // namespace skyrend
