/*
 * Builds the opening fields of a score post: the caller's values, with numbers turned into text,
 * followed by the app version and the device token from the saved state at the time of the call.
 */
#include "online/score_form.h"

#include "flow/save_manager.h"
#include "menus/main_menu_gui.h"
#include "online/back_end.h"

namespace skyrend {

platform::Form scoreForm(const std::string& userId, const std::string& playerName, int planeId, int score) {
    return {{"userid", userId},
            {"playername", playerName},
            {"platform", backend::kPlatform},
            {"planeid", std::to_string(planeId)},
            {"finalscore", std::to_string(score)},
            {"appversion", MainMenuGUI::version},
            {"devicetoken", savedState().deviceToken}};
}

}  // namespace skyrend
