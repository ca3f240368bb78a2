#pragma once

#include "engine/core/color.h"
#include "playfield/floating_text.h"

namespace skyrend {

/// The points just won; survival shows none.
class Plus10Text : public FloatingText {
public:
    /// The word after the number, if the display has one.
    Handle<Label> scoreText;

    void Show(const std::string& value);
};

/// The seconds just added to the clock of a time attack.
class PlusTimerText : public FloatingText {
public:
    void Show(const std::string& value) { flash("+" + value, kHold, kFade); }
};

/// A gain or a loss in a match, beside the word for score.
class PlusScoreText : public FloatingText {
public:
    Handle<Label> writtenScoretext;
    Color plusColor, minusColor;

    /// A loss comes with its own minus sign.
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
