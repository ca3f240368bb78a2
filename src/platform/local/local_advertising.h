#pragma once

#include "platform/advertising.h"
#include "platform/service_views.h"

namespace skyrend::platform {

/// Advertising without a network: every video is the game's own clip.
class LocalAdvertising final : public Advertising {
public:
    LocalAdvertising(const ServiceViews& views, bool allowed) : views_(views), allowed_(allowed) {}

    void initialise() override {}
    void load(const AdRequest& request, WhenLoaded whenLoaded) override;

private:
    const ServiceViews& views_;
    bool allowed_;
};

}  // namespace skyrend::platform
