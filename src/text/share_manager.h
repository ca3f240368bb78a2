#pragma once

#include <string>

#include "engine/core/object.h"

namespace skyrend {

/// Shares a picture of the screen with a message.
class ShareManager : public Component {
public:
    static inline Handle<ShareManager> instance;

    /// `menu` is "menu" for the plain invitation or "gameover" for one that tells the score.
    void share(const std::string& menu, int score);

private:
    void onCreate() override { instance = this; }
};

}  // namespace skyrend
