#include "run/objective_text.h"

#include <gtest/gtest.h>

#include "platform/posix/asset_folder.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

using Kind = ObjectiveKind;
using platform::Language;

TEST(ObjectiveText, EachScreenHasItsOwnWording) {
    const struct {
        Language language;
        Objective objective;
        Wording wording;
        const char* text;
    } cases[] = {
        {Language::japanese,
         {Kind::survivalTime, 30, 12},
         Wording::progress,
         "空中で30秒を\u200B生存する（12秒）"},
        {Language::japanese, {Kind::survivalTime, 30, 12}, Wording::eventResult, "空中で30秒（12秒）"},
        {Language::english,
         {Kind::survivalTime, 30, 31, true},
         Wording::progress,
         "Survive in air for 30\u00A0secs"},
        {Language::english,
         {Kind::survivalTime, 30, 31, true},
         Wording::eventResult,
         "Survive in air for 30\u00A0secs (31\u00A0secs)"},
        {Language::english, {Kind::powerUpsCollection, 1}, Wording::goal, "Collect 1 Power-up"},
        {Language::english,
         {Kind::powerUpsCollection, 1},
         Wording::eventResult,
         "Collect 1 Power-ups (0/1 done)"},
        {Language::english,
         {Kind::flaresHit, 4, 3},
         Wording::progress,
         "Destroy 4 Missiles with Flares (3/4)"},
    };
    for (const auto& test : cases) {
        LocalizationManager::fill(platform::findAssetFolder(), test.language);
        EXPECT_EQ(describe(test.objective, test.wording), test.text);
    }
}

}  // namespace
}  // namespace skyrend
