/*
 * Covers what the game settles before play: settings read from a JSON file, warnings on stderr,
 * the locale and data folder taken from the environment, and the lock on the data folder.
 * Environment variables belong to the whole process, so the tests that read them first set or
 * unset the ones their expectations rest on. Files are written to a ScratchFolder.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "../support/scratch_folder.h"
#include "platform/config.h"
#include "platform/log.h"
#include "platform/posix/asset_folder.h"
#include "platform/posix/environment.h"
#include "platform/posix/folder_lock.h"

namespace skyrend::platform {
namespace {

TEST(ConfigTest, ReadsWhatIsGivenAndKeepsTheOtherDefaults) {
    const ScratchFolder folder;
    const Config config = Config::load(
        folder.write("s.json", R"({"serverBaseUrl": "https://example.org", "advertising": false})"));
    // load adds the closing slash. The probe address isn't given, so it takes the finished base
    // address, slash included.
    EXPECT_EQ(config.serverBaseUrl, "https://example.org/");
    EXPECT_EQ(config.connectivityProbeUrl, config.serverBaseUrl);
    EXPECT_FALSE(config.advertising);
    EXPECT_EQ(config.googlePlayLeaderboardID, Config{}.googlePlayLeaderboardID);

    // Unknown settings are refused, so a setting renamed in the code but not in the example file
    // fails here.
    EXPECT_NO_THROW(Config::load(findAssetFolder() / "../settings.example.json"));
}

TEST(ConfigTest, ABadFileGivesOneLineThatNamesTheFault) {
    const ScratchFolder folder;
    const std::pair<std::string, const char*> cases[] = {
        {R"({"playername": "Ann"})", R"(unknown setting "playername")"},
        {R"({"playerName": 7})", R"("playerName" must be a text)"},
        {R"({"playerName": "Ann\nLee"})", "one line"},
        {R"({"playerName": ")" + std::string(129, 'a') + R"("})", "128 bytes"},
        {R"({"advertising": "no"})", R"("advertising" must be true or false)"},
        {"{\n\"tosUrl\": }", "line 2"},
        {"[]", "one JSON object"},
        {R"({"certificateAuthorityFile": "absent.pem"})", "absent.pem"},
    };
    for (const auto& [text, fault] : cases) {
        // The named copy is there because, before C++20, a lambda could not capture a structured
        // binding.
        const std::string line = errorOf([&, text = text] { Config::load(folder.write("s.json", text)); });
        EXPECT_TRUE(line.find("s.json") != line.npos && line.find(fault) != line.npos) << text << line;
        EXPECT_EQ(line.find('\n'), line.npos);
    }
    EXPECT_THROW(Config::load(folder / "absent.json"), std::runtime_error);
}

TEST(LogDeathTest, AWarningThatCannotBeWrittenDoesNotEndTheGame) {
    const auto warnOnAFullDisk = [] {
        // Writes to /dev/full fail as on a full disk. Without a buffer the failure happens inside
        // warn and not at some later flush.
        if (std::freopen("/dev/full", "w", stderr)) std::setbuf(stderr, nullptr);
        warn("the disk is full");
        std::_Exit(EXIT_SUCCESS);
    };
    // The lambda runs in a child process, so the test run keeps its own stderr.
    EXPECT_EXIT(warnOnAFullDisk(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

TEST(EnvironmentTest, TheLocaleFollowsTheUsualOrderOfVariables) {
    // An empty variable counts as unset. LANGUAGE picks the language but leaves the country to
    // LANG, giving Korean with US, and LC_ALL set to C overrules both.
    const struct {
        const char *preferred, *all, *lang;
        Language language;
        const char* country;
    } cases[] = {
        {"", "", "", Language::english, ""},
        {"", "", "ja_JP.UTF-8", Language::japanese, "JP"},
        {"", "ru_RU.UTF-8", "ja_JP.UTF-8", Language::russian, "RU"},
        {"", "", "zh_CN.UTF-8", Language::chinese, "CN"},
        {"", "", "zh_TW.UTF-8", Language::english, "TW"},
        {"", "", "de_DE@euro", Language::english, "DE"},
        {"ko:en", "", "en_US.UTF-8", Language::korean, "US"},
        {"ko:en", "C", "en_US.UTF-8", Language::english, ""},
    };
    // This variable ranks between LC_ALL and LANG, so a value from the tester's shell would hide
    // LANG.
    unsetenv("LC_MESSAGES");
    for (const auto& given : cases) {
        setenv("LANGUAGE", given.preferred, 1);
        setenv("LC_ALL", given.all, 1);
        setenv("LANG", given.lang, 1);
        EXPECT_EQ(systemLocale().language, given.language) << given.lang;
        EXPECT_EQ(systemLocale().country, given.country);
    }
}

TEST(EnvironmentTest, TheDataFolderFollowsTheXdgConvention) {
    setenv("HOME", "/home/ann", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(defaultDataFolder(), "/data/skyrend");
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(defaultDataFolder(), "/home/ann/.local/share/skyrend");
}

TEST(FolderLockTest, AdmitsOneGameAtATime) {
    const ScratchFolder folder;
    {
        const FolderLock first(folder / "new/data");
        // Both locks are asked for by one process, so a lock owned per process, as with fcntl,
        // would wrongly admit the second.
        EXPECT_THROW(FolderLock{folder / "new/data"}, std::runtime_error);
    }
    // The end of the block destroyed the first lock, which frees the folder.
    EXPECT_NO_THROW(FolderLock{folder / "new/data"});
    EXPECT_THROW(FolderLock{folder.write("a file", "")}, std::runtime_error);
}

}  // namespace
}  // namespace skyrend::platform
