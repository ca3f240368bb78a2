#pragma once

#include <optional>

#include "engine/core/object.h"
#include "flow/save_state.h"

namespace skyrend {

/// Owns the save record: loads it, stores every change within a frame, and pays the daily bonus.
class SaveManager : public Component {
public:
    static constexpr int kDailyBonus = 500;

    static inline Handle<SaveManager> Instance;

    SaveState state;

    /// A document that cannot be read is kept under another key, and the record starts from its defaults.
    void Load();
    /// Costs one comparison when nothing has changed.
    void Save();
    void UpdateState() { Save(); }

    /// The owner is made with the splash and starts its daily work with the main scene.
    void enterMainScene();

    /// Where the player's damaged progress was kept, whether the whole store or the record within it was
    /// damaged; empty if neither was.
    std::string damagedProgressKeptAt() const;

private:
    void onCreate() override;
    void onLateUpdate() override;

    void keepAside(const std::string& document);
    void mirrorPlaneAndKeys();
    Routine payDailyBonus();

    std::optional<SaveState> stored_;
    std::string unreadableKey_;  ///< where a record that could not be read was kept
    bool inMainScene_ = false;
};

/// The live record.
inline SaveState& savedState() {
    return SaveManager::Instance->state;
}

/// Clears the seven flags that give the flown plane a special power.
void clearSpecialPlaneFlags(SaveState& state);

}  // namespace skyrend
