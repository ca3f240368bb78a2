#pragma once

#include "engine/core/component.h"

namespace skyrend {

/// Opens the terms of service and the privacy policy, the settings `tosUrl` and `ppUrl`.
class ExternalLinks : public Component {
public:
    void OnClickTOS() const;
    void OnClickPP() const;
};

}  // namespace skyrend
