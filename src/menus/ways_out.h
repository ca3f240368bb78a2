#pragma once

#include <string>

namespace skyrend {

class Object;

// What the home, hangar and coin buttons of a screen do: sound, open the other screen, hide this one.

void leaveForMainMenu(Object& screen);
void leaveForHangar(Object& screen);
/// The coin screen's home button leads back to the screen that `menuName` names.
void leaveForCoinShop(Object& screen, const std::string& menuName);

}  // namespace skyrend
