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
         "Survive in air for 30 secs"},
        {Language::english,
         {Kind::survivalTime, 30, 31, true},
         Wording::eventResult,
         "Survive in air for 30 secs (31 secs)"},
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

/// Korean says the thing and its count before the verb; Chinese keeps one bracket, the progress.
TEST(ObjectiveText, KoreanAndChineseReadAsOnePhraseWithTheirProgress) {
    const struct {
        Language language;
        Objective objective;
        const char* text;
    } cases[] = {
        {Language::korean, {Kind::survivalTime, 95, 12}, "95 초 동안 공중에서 버티기 (12 초)"},
        {Language::korean, {Kind::powerUpsCollection, 1}, "파워업 1개 모으기 (0/1 완료)"},
        {Language::korean, {Kind::flaresHit, 4, 3}, "플레어로 미사일 4발 파괴하기 (3/4)"},
        {Language::korean, {Kind::evades, 13, 13, true}, "미사일 13발 파괴하기"},
        {Language::korean, {Kind::coinCollection, 5, 2}, "코인 5개 모으기 (2/5 완료)"},
        {Language::chinese, {Kind::flaresHit, 4, 3}, "摧毁 4 枚导弹，限用干扰弹（3/4）"},
        {Language::chinese, {Kind::coinCollection, 5, 2}, "收集 5 枚金币（2/5 已完成）"},
    };
    for (const auto& test : cases) {
        LocalizationManager::fill(platform::findAssetFolder(), test.language);
        EXPECT_EQ(describe(test.objective, Wording::progress), test.text);
    }
    LocalizationManager::fill(platform::findAssetFolder(), Language::english);
}

}  // namespace
}  // namespace skyrend
