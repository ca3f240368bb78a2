#pragma once

#include "engine/core/component.h"

namespace skyrend {

/// The buttons of the maker's other games. All lead to one store page, the setting `crossPromotionUrl`.
class CrossPromotion : public Component {
public:
    void OnClickGlimmerpath() const { openStorePage(); }
    void OnClickTessavane() const { openStorePage(); }
    void OnClickHalvecrest() const { openStorePage(); }
    void OnClickOrtolune() const { openStorePage(); }

private:
    void openStorePage() const;
};

}  // namespace skyrend
