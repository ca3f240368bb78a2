#pragma once

#include "flow/look.h"

/// The palette, by role. Every face's ink reads on it at 4.5 to 1 or better.
namespace skyrend::theme {

inline constexpr float kTitleSize = 24;
inline constexpr float kHeadingSize = 18;
inline constexpr float kBodySize = 14;
inline constexpr float kSmallSize = 11;

inline constexpr Color kCareer = rgb(0x14A3FF);
inline constexpr Color kMultiplayer = rgb(0xFDB102);
inline constexpr Color kTournament = rgb(0x7F7FFF);
inline constexpr Color kEvents = rgb(0xCF73C0);
inline constexpr Color kDuels = rgb(0xFF8549);
inline constexpr Color kSurvival = rgb(0xFF3E34);
inline constexpr Color kTimeAttack = rgb(0x75C724);
inline constexpr Color kChristmas = rgb(0xC62839);
inline constexpr Color kGold = rgb(0xFFC93C);
inline constexpr Color kNavy = rgb(0x16263F);

// Words on a page, panel or well.
inline constexpr Themed<Color> kText{kNavy, rgb(0xF2F6FC)};
inline constexpr Themed<Color> kMutedText{rgb(0x53657F), rgb(0xA5B4CE)};
inline constexpr Themed<Color> kAccentText{rgb(0x0667B3), rgb(0x5CC1FF)};
inline constexpr Themed<Color> kGoodText{rgb(0x0B7A3B), rgb(0x5FE08F)};
inline constexpr Themed<Color> kBadText{rgb(0xC4271F), rgb(0xFF8A80)};
inline constexpr Themed<Color> kGoldText{rgb(0x8F5B00), kGold};

/// How well one colour reads on the other, from 1 to 21; words want 4.5 or more.
float contrast(Color ink, Color ground);

/// An opaque backdrop for a whole screen.
Themed<Face> page();
/// Dims whatever lies under a pop-up or the pause screen. Its ink is white.
Themed<Face> scrim();
/// A card with a soft shadow.
Themed<Face> panel();
/// A recess in a card: a row, a figure, a tab strip.
Themed<Face> well();
/// A well that stands out: the player's own row, the chosen tile.
Themed<Face> highlight();
/// A translucent dark pill with white ink, for words and figures over the sky.
Themed<Face> chip();
/// A flat coloured plate for titles and badges.
Themed<Face> plate(Color color);

/// The one main action of a screen: gold.
Themed<Face> primary();
/// Every other button: the panel's colour, with blue ink.
Themed<Face> secondary();
/// A button in a colour of its own, such as a mode's.
Themed<Face> coloured(Color color);
/// A button that shows a rewarded video.
Themed<Face> video();
/// No face at all, for a button that is only a word or a picture.
Themed<Face> bare();

/// A picture, tinted for each look.
Themed<Face> picture(const std::string& name, const Themed<Color>& tint = {kWhite, kWhite});

}  // namespace skyrend::theme
