#include "playfield/plus_texts.h"

#include <charconv>
#include <cstdint>

#include "engine/ui/label.h"
#include "flow/game_mode.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

/// The word after a number of points, in the form that goes with it: "+20 SCORE", "+20 ОЧКОВ".
std::string wordAfter(const std::string& value) {
    std::int64_t count = 0;
    std::from_chars(value.data(), value.data() + value.size(), count);
    return counted(LocalizationManager::pointsWordString, count);
}

}  // namespace

void Plus10Text::Show(const std::string& value) {
    if (currentMode() == GameMode::survival) return;
    if (scoreText) scoreText->text = wordAfter(value);
    flash("+" + value, kHold, kFade);
}

void PlusScoreText::Show(const std::string& value, bool positive) {
    constexpr float kSlowFade = 1.5F;
    text->color = writtenScoretext->color = positive ? plusColor : minusColor;
    writtenScoretext->text = wordAfter(value);
    flash(positive ? "+" + value : value, 0, kSlowFade);
}

}  // namespace skyrend
