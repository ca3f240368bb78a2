#pragma once

#include <string>

#include "engine/core/color.h"
#include "playfield/floating_text.h"

namespace skyrend {

/// Points won or lost as the language writes them: the figure with its word ("+20점", "スコア+20"), or the
/// figure alone and a caption that stands apart from it, under it or beside it ("+20" and "SCORE"). The text
/// table's word for points says which: a line break in it sets the caption apart.
struct PointsWritten {
    std::string figure;
    std::string caption;
};
/// From a figure with its sign, such as "+20" or "−5".
PointsWritten pointsWritten(const std::string& figure);
/// Whether the language sets a caption apart from the figure of points.
bool pointsHaveACaption();

/// The points just won; survival shows none.
class Plus10Text : public FloatingText {
public:
    /// The caption under the number, if the display has one and the language sets one apart.
    Handle<Label> scoreText;

    void Show(const std::string& value);
};

/// The seconds just added to the clock of a time attack.
class PlusTimerText : public FloatingText {
public:
    void Show(const std::string& value) { flash("+" + value, kHold, kFade); }
};

/// A gain or a loss in a match, with the word for score.
class PlusScoreText : public FloatingText {
public:
    Handle<Label> writtenScoretext;  ///< the caption, where the language sets one apart from the figure
    Color plusColor, minusColor;

    /// A loss comes with its own minus sign, as `figure` writes it.
    void Show(const std::string& value, bool positive);
};

/// Announces an objective that has just been met.
class ObjectiveCompleteText : public FloatingText {
public:
    static inline Handle<ObjectiveCompleteText> instance;

    void Show(const std::string& value) { flash(" " + value, kHold, kFade); }

private:
    void onCreate() override { instance = this; }
};

}  // namespace skyrend
