#pragma once

#include "engine/core/object.h"
#include "flow/look.h"

namespace skyrend {

/// Holds back the decline button of a continue offer for a moment, so that the finger which was still
/// steering does not end the run.
class CountDown : public Component {
public:
    Handle<Label> noThanxText;  ///< on the decline button

private:
    void onShow() override;

    Routine FadeTo(float aValue, float aTime);
};

}  // namespace skyrend
