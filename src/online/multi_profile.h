#pragma once

#include <memory>

#include "flow/look.h"
#include "platform/bitmap.h"

namespace skyrend {

/// Holds the player's picture from the games service, and the pop-ups that tell of an abandoned match.
class MultiProfile : public Component {
public:
    static constexpr Slot kPopupFace{0}, kInfoColor{0, 1};

    static inline Handle<MultiProfile> instance;

    std::shared_ptr<const platform::Bitmap> playerPicSprite;  ///< empty unless one could be fetched
    Handle<Object> lostPopup, lostPopup2;                     ///< of multiplayer and of duels

    void OnLostConnection() const;
    void OnClickLostPopupOk() const;

private:
    void onCreate() override { instance = this; }
    void onStart() override { startRoutine(SetImage()); }
    Routine SetImage();
};

}  // namespace skyrend
