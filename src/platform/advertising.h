#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace skyrend::platform {

struct AdReward {
    std::string type;
    double amount = 0;
};

struct AdRequest {
    std::string unitId;
    std::vector<std::string> keywords;
};

/// One loaded video, good for one showing. It may be destroyed from within any of its events.
class RewardedAd {
public:
    struct Events {
        std::function<void(std::int64_t value, const std::string& currency)> paid;
        std::function<void()> impressionRecorded;
        std::function<void()> clicked;
        std::function<void()> opened;
        std::function<void()> closed;
        std::function<void(const std::string& error)> failedToOpen;
    };
    using WhenEarned = std::function<void(const AdReward&)>;

    virtual ~RewardedAd() = default;

    /// Every one of the events must be set.
    virtual void subscribe(Events events) = 0;
    virtual bool canShow() const = 0;
    virtual void show(WhenEarned whenEarned) = 0;
    virtual std::string responseInfo() const = 0;
};

/// A source of rewarded videos. It calls back on the frame loop only.
class Advertising {
public:
    /// Gets the video, or none and the reason.
    using WhenLoaded = std::function<void(std::unique_ptr<RewardedAd>, const std::string& error)>;

    virtual ~Advertising() = default;

    virtual void initialise() = 0;
    virtual void load(const AdRequest& request, WhenLoaded whenLoaded) = 0;
};

}  // namespace skyrend::platform
