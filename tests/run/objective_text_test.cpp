/*
 * Checks the sentences that describe() builds from an Objective and a Wording, character by
 * character, and how the Japanese ones break into lines. describe() takes no language: it works
 * from the texts that LocalizationManager::fill loaded last, which are shared by the whole
 * process. So a test fills its language before describing and puts English back at the end for
 * whatever runs after it.
 */
#include "run/objective_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/text_layout.h"
#include "platform/posix/asset_folder.h"
#include "support/square_font.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

using Kind = ObjectiveKind;
using platform::Language;

TEST(ObjectiveText, EachScreenHasItsOwnWording) {
    // An objective lists kind, goal, progress and whether it is met; what is left out counts as 0
    // and not met, as in the result "(0/1 done)". Once met, the progress wording drops its
    // bracket, while the event result keeps it and may exceed the goal: 31 seconds of 30.
    const struct {
        Language language;
        Objective objective;
        Wording wording;
        const char* text;
    } cases[] = {
        {Language::japanese, {Kind::survivalTime, 30, 12}, Wording::progress, "30秒間\u200B生き残る（12秒）"},
        {Language::japanese,
         {Kind::survivalTime, 30, 12},
         Wording::eventResult,
         "30秒\u200B生き残る（12秒）"},
        {Language::english,
         {Kind::survivalTime, 30, 31, true},
         Wording::progress,
         "Survive in air for 30\u00A0secs"},
        {Language::english,
         {Kind::survivalTime, 30, 31, true},
         Wording::eventResult,
         "Survive in air for 30\u00A0secs (31\u00A0secs)"},
        // English counts one second in the singular, in the goal and in the progress alike.
        {Language::english,
         {Kind::survivalTime, 30, 1},
         Wording::progress,
         "Survive in air for 30\u00A0secs (1\u00A0sec)"},
        {Language::english, {Kind::survivalTime, 1}, Wording::goal, "Survive in air for 1\u00A0sec"},
        {Language::english, {Kind::powerUpsCollection, 1}, Wording::goal, "Collect 1 Power-up"},
        {Language::english,
         {Kind::powerUpsCollection, 1},
         Wording::eventResult,
         "Collect 1 Power-ups (0/1 done)"},
        {Language::english,
         {Kind::flaresHit, 4, 3},
         Wording::progress,
         "Destroy 4 Missiles with Flares (3/4)"},
        // Japanese puts the count before its verb, and the progress as bare figures.
        {Language::japanese,
         {Kind::coinCollection, 5, 2},
         Wording::progress,
         "コインを\u200B5枚集める（2/5）"},
        {Language::japanese,
         {Kind::flaresHit, 4, 3},
         Wording::progress,
         "フレアで\u200Bミサイルを\u200B4発破壊する（3/4）"},
        // Russian binds the progress to the last word, so that it never stands alone on a line.
        {Language::russian,
         {Kind::flaresHit, 4, 3},
         Wording::progress,
         "Сбей 4\u00A0ракеты ловушками\u00A0(3/4)"},
    };
    for (const auto& test : cases) {
        // Must come before describe(), which would otherwise answer in the language of the
        // previous case.
        LocalizationManager::fill(platform::findAssetFolder(), test.language);
        EXPECT_EQ(describe(test.objective, test.wording), test.text);
    }
    // Reached even after a mismatch, since EXPECT_EQ lets the test go on where ASSERT_EQ would
    // return and leave the last language loaded.
    LocalizationManager::fill(platform::findAssetFolder(), Language::english);
}

/// The lines of a Japanese objective end only between its phrases, and its verb never begins a line.
TEST(ObjectiveText, AJapaneseObjectiveWrapsBetweenItsPhrases) {
    LocalizationManager::fill(platform::findAssetFolder(), Language::japanese);
    SquareFont font;
    for (const Kind kind : {Kind::powerUpsCollection, Kind::flaresHit, Kind::evades, Kind::coinCollection}) {
        for (const Wording wording : {Wording::goal, Wording::progress, Wording::eventLadder}) {
            // A goal of 13 and a progress of 0 give two-digit figures and a bracket that is not
            // left out, so the phrases come out long.
            const std::string text = describe({kind, 13, 0}, wording);
            std::string unmarked;
            std::vector<std::size_t> phraseStarts{0};
            for (std::size_t at = 0; at < text.size(); ++at) {
                if (text.compare(at, 3, "\u200B") == 0) {
                    phraseStarts.push_back(unmarked.size());
                    // The mark is three bytes long in UTF-8: two are skipped here and the third by
                    // the loop's own step.
                    at += 2;
                } else {
                    unmarked += text[at];
                }
            }
            // From the width of the longest phrase, "13発破壊する（0/13）", up.
            for (int across = 14; across <= 24; ++across) {
                SCOPED_TRACE(testing::Message() << across << " across: " << text);
                // The box is 10 units wide per character counted by `across`, so 14 across is 140.
                // Its height of 10000 leaves the width as the only limit that can matter.
                const TextLayout layout = TextLayout::make({text, {across * 10.0F, 10000}, 10, 10}, font);
                std::string shown;
                for (const TextLayout::Line& line : layout.lines) {
                    // Before a line is added, the size of `shown` is the offset at which that line
                    // begins. This works only because the lines come without the marks, like
                    // `unmarked`.
                    EXPECT_TRUE(std::ranges::find(phraseStarts, shown.size()) != phraseStarts.end());
                    std::string lineText;
                    for (const TextLayout::Run& run : line.runs) lineText += run.text;
                    // Not covered by the offsets: a mark wrongly placed before the verb in the
                    // text itself would make the verb a phrase start, and only this check would
                    // notice.
                    EXPECT_FALSE(lineText.starts_with("破壊") || lineText.starts_with("集める")) << lineText;
                    shown += lineText;
                }
                // Put together, the lines must give back the whole sentence, so nothing is lost or
                // added at a break.
                EXPECT_EQ(shown, unmarked);
            }
        }
    }
    LocalizationManager::fill(platform::findAssetFolder(), Language::english);
}

/// Korean says the thing and its count before the verb; Chinese keeps one bracket, the progress.
TEST(ObjectiveText, KoreanAndChineseReadAsOnePhraseWithTheirProgress) {
    // The two objectives marked as met carry no bracket, although their progress of 13 is given.
    // Times stay in seconds beyond a minute: 95 is written as 95초, not as minutes and seconds.
    const struct {
        Language language;
        Objective objective;
        const char* text;
    } cases[] = {
        {Language::korean, {Kind::survivalTime, 95, 12}, "95초 동안 공중에서 버티기 (12초)"},
        {Language::korean, {Kind::powerUpsCollection, 1}, "파워업 1개 모으기 (0/1)"},
        {Language::korean, {Kind::flaresHit, 4, 3}, "플레어로 미사일 4발 파괴하기 (3/4)"},
        {Language::korean, {Kind::evades, 13, 13, true}, "미사일 13발 파괴하기"},
        {Language::korean, {Kind::coinCollection, 5, 2}, "코인 5개 모으기 (2/5)"},
        {Language::chinese, {Kind::flaresHit, 4, 3}, "用干扰弹摧毁 4 枚导弹（3/4）"},
        {Language::chinese, {Kind::evades, 13, 13, true}, "摧毁 13 枚导弹"},
        {Language::chinese, {Kind::coinCollection, 5, 2}, "收集 5 枚金币（2/5）"},
    };
    for (const auto& test : cases) {
        LocalizationManager::fill(platform::findAssetFolder(), test.language);
        EXPECT_EQ(describe(test.objective, Wording::progress), test.text);
    }
    LocalizationManager::fill(platform::findAssetFolder(), Language::english);
}

}  // namespace
}  // namespace skyrend
