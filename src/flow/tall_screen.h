#pragma once

#include <initializer_list>

#include "engine/core/object.h"

namespace skyrend {

/// How far a top bar moves down to clear the notch.
inline constexpr float kNotch = 24;

/// Whether the screen is one of the three notched ones that the screens' `SetupIPhoneX` serves.
bool isIPhoneX(const Engine& engine);
/// One of those three, or of the four larger ones that followed them.
bool isIPhoneXOrLater(const Engine& engine);

/// How far a screen's top bar must come down to clear the notch; 0 without one.
float notchDrop(const Engine& engine);

/// Where an element sits on such a screen: its distance above its anchor.
struct TallPlace {
    Object& element;
    float y;
};
/// Moves the elements when `isIPhoneX`.
void placeForIPhoneX(const Engine& engine, std::initializer_list<TallPlace> places);

}  // namespace skyrend
