/*
 * Words gains and losses of points for the floating texts, splitting the result in two where the
 * language's word for points holds a line break. The Show methods hand the figure to flash and the
 * caption to a label of its own, if there is one.
 */
#include "playfield/plus_texts.h"

#include <charconv>
#include <cstdint>

#include "engine/ui/label.h"
#include "flow/game_mode.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

constexpr char kCaptionBreak = '\n';

}  // namespace

PointsWritten pointsWritten(const std::string& figure) {
    std::int64_t count = 0;
    // Starts at the first digit because from_chars accepts no plus sign, so "+20" counts as 20.
    // Without a digit the count stays 0.
    const std::size_t digits = figure.find_first_of("0123456789");
    if (digits != std::string::npos)
        std::from_chars(figure.data() + digits, figure.data() + figure.size(), count);
    const std::string written = counted(LocalizationManager::pointsWordString, count, figure);
    const std::size_t apart = written.find(kCaptionBreak);
    if (apart == std::string::npos) return {written, {}};
    return {written.substr(0, apart), written.substr(apart + 1)};
}

bool pointsHaveACaption() {
    return LocalizationManager::pointsWordString.find(kCaptionBreak) != std::string::npos;
}

void Plus10Text::Show(const std::string& value) {
    if (currentMode() == GameMode::survival) return;
    PointsWritten points = pointsWritten("+" + value);
    // Set even when the caption is empty, which clears one left from an earlier showing.
    if (scoreText) scoreText->text = std::move(points.caption);
    flash(std::move(points.figure), kHold, kFade);
}

void PlusScoreText::Show(const std::string& value, bool positive) {
    constexpr float kSlowFade = 1.5F;
    text->color = positive ? plusColor : minusColor;
    PointsWritten points = pointsWritten(positive ? "+" + value : value);
    if (writtenScoretext) {
        writtenScoretext->color = text->color;
        writtenScoretext->text = std::move(points.caption);
    }
    flash(std::move(points.figure), 0, kSlowFade);
}

}  // namespace skyrend
