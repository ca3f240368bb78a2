#include <gtest/gtest.h>

#include "support/game_driver.h"
#include "support/scratch_folder.h"

namespace skyrend {
namespace {

TEST(Sharing, LeavesAPictureAndTheMessageAndSaysWhere) {
    const ScratchFolder folder;
    GameDriver game{
        {.config = {.shareMessageMainMenu = "Fly with me"}, .draws = true, .dataFolder = folder.path()}};
    game.tap("MainMenu/share");
    EXPECT_EQ(game.desktop().clipboard, "Fly with me");
    EXPECT_EQ(game.text("ShareNotice/picture/value"), folder.path() / "stackScreenshot.png");

    std::string png(26, 0);
    std::ifstream(folder.path() / "stackScreenshot.png", std::ios::binary).read(png.data(), std::ssize(png));
    EXPECT_EQ(png.substr(16), std::string("\0\0\x02\x1C\0\0\x03\xC0\x08\x02", 10)) << "540 x 960, 8-bit RGB";
}

TEST(Sharing, APictureThatCannotBeWrittenSharesNothing) {
    const ScratchFolder folder;
    std::filesystem::create_directory(folder.path() / "stackScreenshot.png");
    GameDriver game{{.draws = true, .dataFolder = folder.path()}};
    game.tap("MainMenu/share");
    EXPECT_EQ(game.desktop().clipboard, "");
    EXPECT_TRUE(game.canTap("MainMenu/play"));
}

}  // namespace
}  // namespace skyrend
