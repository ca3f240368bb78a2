/*
 * Shares from the main menu and checks what reaches the clipboard, the picture file and the
 * notice. Each game that shares has drawing switched on and a scratch folder for its data, where
 * the picture is written. The last test blocks that file to show that a failed picture keeps the
 * message off the clipboard too.
 */
#include <gtest/gtest.h>

#include "platform/share_sheet.h"
#include "support/game_driver.h"
#include "support/scratch_folder.h"

namespace skyrend {
namespace {

TEST(Sharing, LeavesAPictureAndTheMessageAndSaysWhere) {
    // Declared before the game and therefore destroyed after it, so the folder outlasts the game
    // that writes into it.
    const ScratchFolder folder;
    GameDriver game{
        {.config = {.shareMessageMainMenu = "Fly with me"}, .draws = true, .dataFolder = folder.path()}};
    game.tap("MainMenu/share");
    EXPECT_EQ(game.desktop().clipboard, "Fly with me");
    EXPECT_EQ(game.text("ShareNotice/picture/value"), folder.path() / "stackScreenshot.png");

    // The 26 bytes reach just past the colour type in a PNG header. The width starts at byte 16,
    // after 8 of signature, 4 of length and 4 of chunk name; 0x021C is 540 and 0x03C0 is 960. A
    // file that cannot be read leaves zeros, which fail the comparison. The expected string needs
    // its explicit length of 10 because it begins with a zero byte.
    std::string png(26, 0);
    std::ifstream(folder.path() / "stackScreenshot.png", std::ios::binary).read(png.data(), std::ssize(png));
    EXPECT_EQ(png.substr(16), std::string("\0\0\x02\x1C\0\0\x03\xC0\x08\x02", 10)) << "540 x 960, 8-bit RGB";
}

TEST(Sharing, TheGamesOwnMessagesAreSaidInThePlayersLanguage) {
    const struct {
        platform::Language language;
        const char* invitation;
    } cases[]{
        {platform::Language::english, "Can you outfly the missiles? Play Skyrend!"},
        {platform::Language::japanese, "ミサイルから逃げ切れる？スカイレンドで勝負しよう！"},
        {platform::Language::korean, "미사일을 따돌릴 수 있을까요? 스카이렌드를 플레이해 보세요!"},
        {platform::Language::chinese, "你能甩掉导弹吗？快来玩《天穹裂空》！"},
        {platform::Language::russian, "Сможешь уйти от\u00A0ракет? Играй в\u00A0«Скайренд»!"},
    };
    for (const auto& [language, invitation] : cases) {
        SCOPED_TRACE(platform::languageCode(language));
        const ScratchFolder folder;
        GameDriver game{{.language = language, .draws = true, .dataFolder = folder.path()}};
        game.tap("MainMenu/share");
        EXPECT_EQ(game.desktop().clipboard, invitation);
    }

    // A message from the settings wins over the built-in one, even when the language is not
    // English.
    const ScratchFolder folder;
    GameDriver chosen{{.config = {.shareMessageMainMenu = "Fly with me"},
                       .language = platform::Language::japanese,
                       .draws = true,
                       .dataFolder = folder.path()}};
    chosen.tap("MainMenu/share");
    EXPECT_EQ(chosen.desktop().clipboard, "Fly with me")
        << "words that the settings give are shared as they stand";
}

TEST(Sharing, TheClipboardGetsNoneOfTheMarksThatTellTheShownCopyWhereToBreak) {
    const ScratchFolder folder;
    GameDriver game{{.language = platform::Language::japanese, .draws = true, .dataFolder = folder.path()}};
    game.tap("MainMenu/share");
    EXPECT_EQ(game.desktop().clipboard, "ミサイルから逃げ切れる？スカイレンドで勝負しよう！");
    EXPECT_NE(game.text("ShareNotice/message/value").find("\u200B"), std::string::npos)
        << "the notice breaks its lines between the phrases";

    // Zero-width space, byte order mark, soft hyphen and word joiner go. The no-break space stays,
    // and so does the joiner U+200D, without which the emoji would fall apart into a woman and a
    // plane.
    const struct {
        const char* shown;
        const char* pasted;
    } marks[]{
        {"ミサイルから\u200B逃げ切れる", "ミサイルから逃げ切れる"},
        {"\uFEFFSky\u00ADrend\u2060!", "Skyrend!"},
        {"в\u00A0«Скайренд» 👩\u200D✈️", "в\u00A0«Скайренд» 👩\u200D✈️"},
    };
    for (const auto& [shown, pasted] : marks) EXPECT_EQ(platform::withoutHiddenMarks(shown), pasted) << shown;
}

TEST(Sharing, APictureThatCannotBeWrittenSharesNothing) {
    const ScratchFolder folder;
    // A folder that already has the picture's name makes writing the file fail.
    std::filesystem::create_directory(folder.path() / "stackScreenshot.png");
    GameDriver game{{.draws = true, .dataFolder = folder.path()}};
    game.tap("MainMenu/share");
    EXPECT_EQ(game.desktop().clipboard, "");
    // The menu must still take taps, so no notice may be left lying over it.
    EXPECT_TRUE(game.canTap("MainMenu/play"));
}

}  // namespace
}  // namespace skyrend
