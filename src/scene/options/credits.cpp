/*
 * Builds the credits pop-up: logo, makers and font licence at the top, then a row of other games,
 * the legal links and a close button. buildCredits makes the screen, hands it to Settings and
 * passes one card to the three helpers, each of which fills its own fixed band. The components
 * that answer the taps are added to that same card.
 */
#include <array>

#include "engine/engine.h"
#include "platform/config.h"
#include "scene/options/options.h"
#include "scene/widgets/link.h"
#include "scene/widgets/widgets.h"
#include "text/cross_promotion.h"
#include "text/external_links.h"
#include "text/localization_manager.h"
#include "text/settings.h"

namespace skyrend {
namespace {

using Texts = LocalizationManager;

constexpr ui::TextStyle kSection{.bold = true, .color = theme::kAccentText};
constexpr const char* kFontLicence =
    "Noto Sans CJK © Adobe and Google\nSIL Open Font License, Version 1.1\nopenfontlicense.org";

// The press is kept as a pointer to a member function, which lets the table be constexpr; it is
// bound to a CrossPromotion only when the button is made.
struct OtherGame {
    const char* name;
    const char* glyph;
    Color color;
    void (CrossPromotion::*open)() const;
};

constexpr std::array<OtherGame, 4> kOtherGames{{
    {"Glimmerpath", "star", theme::kTournament, &CrossPromotion::OnClickGlimmerpath},
    {"Tessavane", "dice", theme::kTimeAttack, &CrossPromotion::OnClickTessavane},
    {"Halvecrest", "crown", theme::kDuels, &CrossPromotion::OnClickHalvecrest},
    {"Ortolune", "moon", theme::kCareer, &CrossPromotion::OnClickOrtolune},
}};

void buildAcknowledgements(Object& card) {
    ui::panel(card, "logo", ui::top(0, -92, 200, 80),
              {{.picture = Texts::titlePicture(false)}, {.picture = Texts::titlePicture(true)}});
    ui::label(card, "makers", ui::top(0, -156, 296, 40), Texts::creditsMakersString);

    Object& fonts = ui::panel(card, "fonts", ui::top(0, -228, 296, 84), theme::well()).object();
    ui::label(fonts, "heading", ui::top(0, -18, 280, 20), Texts::creditsFontsString, kSection);
    ui::label(fonts, "licence", ui::top(0, -53, 280, 48), kFontLicence, {.size = theme::kSmallSize});
}

void buildOtherGames(Object& card, const platform::Config& config) {
    auto& promotion = card.add<CrossPromotion>();
    ui::label(card, "moreGames", ui::top(0, -294, 296, 20), Texts::moreGamesString, kSection);
    // Four buttons 76 apart stand at -114, -38, 38 and 114, evenly about the middle. A fifth would
    // land at 190, beyond the card's half width of 164, so a longer table needs a new start and
    // step.
    float x = -114;
    for (const OtherGame& game : kOtherGames) {
        // The games differ in their press action but share one link address from the config.
        ui::link(ui::button(card, game.name, ui::top(x, -338, 52, 52),
                            {.face = theme::coloured(game.color), .icon = game.glyph},
                            ui::call(promotion, game.open)),
                 config.crossPromotionUrl);
        ui::label(card, "name", ui::top(x, -376, 74, 16), game.name, ui::kNote);
        x += 76;
    }
}

void buildLegalLinks(Object& card, const platform::Config& config) {
    auto& links = card.add<ExternalLinks>();
    Button& terms = ui::button(card, "terms", ui::bottom(-76, 112, 144, 44), {.text = Texts::termsString},
                               ui::call(links, &ExternalLinks::OnClickTOS));
    Button& privacy = ui::button(card, "privacy", ui::bottom(76, 112, 144, 44),
                                 {.text = Texts::privacyString}, ui::call(links, &ExternalLinks::OnClickPP));
    ui::link(terms, config.tosUrl);
    ui::link(privacy, config.ppUrl);
    // Comes last because it needs both buttons finished; the pair then has captions of one size,
    // even if one word is longer in some language.
    ui::oneCaptionSize({&terms, &privacy});
}

}  // namespace

void buildCredits(Engine& engine, Settings& settings) {
    Object& screen = ui::screen(engine.interface(), "Credits");
    settings.credits = screen;
    const ui::Popup popup = ui::popup(screen, "popup", {328, 536}, Texts::creditsString);
    // With the root switched on here, the screen kept in settings.credits decides whether the
    // credits show.
    popup.root.setActive(true);

    Object& card = popup.card.object();
    buildAcknowledgements(card);
    buildOtherGames(card, engine.services().config);
    buildLegalLinks(card, engine.services().config);
    // The button that opens the credits from the options card calls this same handler, so a change
    // to it affects both.
    ui::button(card, "close", ui::bottom(0, 48, 176, 48),
               {.face = theme::primary(), .text = Texts::closeString},
               ui::call(settings, &Settings::OnClickCredits));
}

}  // namespace skyrend
