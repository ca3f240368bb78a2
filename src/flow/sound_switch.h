#pragma once

#include <string>

// The one sound switch behind the buttons of the main menu, the options and the pause screen.
namespace skyrend {

class Engine;

/// Sets the master volume from the stored choice, which a first start stores as on.
void restoreSound(const Engine& engine);
void toggleSound(const Engine& engine);
/// The picture that a sound button shows now.
std::string soundIcon(const Engine& engine);

}  // namespace skyrend
