#include "playfield/plus_texts.h"

#include "engine/ui/label.h"
#include "flow/game_mode.h"
#include "text/localization_manager.h"

namespace skyrend {

void Plus10Text::Show(const std::string& value) {
    if (currentMode() != GameMode::survival) flash("+" + value, kHold, kFade);
}

void PlusScoreText::Show(const std::string& value, bool positive) {
    constexpr float kSlowFade = 1.5F;
    text->color = writtenScoretext->color = positive ? plusColor : minusColor;
    writtenScoretext->text = LocalizationManager::ScoreString;
    flash(positive ? "+" + value : value, 0, kSlowFade);
}

}  // namespace skyrend
