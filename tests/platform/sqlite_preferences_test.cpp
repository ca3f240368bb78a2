/*
 * Checks that the SQLite store keeps whole commits and nothing else through kills, a full disk,
 * damage and unreadable files. The tests write a store, spoil its surroundings, then open the same
 * file again and compare. A frame writes three values that follow from one number, so a half-saved
 * frame shows as values that disagree. Messages are captured from stderr, where a lasting trouble
 * should take a single line.
 */
#include "platform/sqlite/sqlite_preferences.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>

#include "../support/scratch_folder.h"

namespace skyrend::platform {
namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

/// While it lives, no file can be written beyond its first kilobyte.
class FullDisk {
public:
    // Only the soft limit is lowered, so the old one can be restored without privileges. The
    // signal is already ignored by then, because the member initializers run before this body;
    // otherwise the first write beyond the limit would kill the process instead of failing.
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &limit_);
        const rlimit full{1024, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit limit_{};
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class SqlitePreferencesTest : public testing::Test {
protected:
    // Far longer than the 1024 bytes that FullDisk allows, and different for each frame.
    static std::string documentOf(int frame) { return std::string(5000, 'x') + std::to_string(frame); }

    static void playFrame(Preferences& store, int frame) {
        store.setInt("coins", frame);
        store.setString("save", documentOf(frame));
        store.setInt("score", -frame);
        store.commit();
    }

    /// Has another process play on until it is killed; gives the last frame that it is known to have
    /// committed.
    int playUntilKilled(int frames) const {
        std::array<int, 2> progress{};
        EXPECT_EQ(pipe(progress.data()), 0);
        const pid_t child = fork();
        if (child == 0) {
            // The child opens its own connection after the fork, as an SQLite connection must not
            // be carried across one. It goes on from the last saved frame, so the numbers keep
            // growing from one call to the next.
            SqlitePreferences store(file);
            for (int frame = store.getInt("coins") + 1;; ++frame) {
                playFrame(store, frame);
                // Sent only after the commit, so a number that arrives is certainly saved. The
                // child may have saved later frames too, so the returned number is a lower bound.
                if (write(progress[1], &frame, sizeof frame) < 0) _exit(1);
            }
        }
        // With the parent's write end closed, a read returns 0 if the child dies early instead of
        // waiting for ever.
        close(progress[1]);
        int committed = 0;
        while (frames-- > 0) EXPECT_GT(read(progress[0], &committed, sizeof committed), 0);
        kill(child, SIGKILL);
        // Once the child is reaped it holds no lock on the file, and the caller can open it.
        waitpid(child, nullptr, 0);
        close(progress[0]);
        return committed;
    }

    ScratchFolder folder;
    // The characters ?, # and % have a meaning in a URI and must be taken as part of the name.
    std::filesystem::path file = folder / "odd ?#% name.db";
};

TEST_F(SqlitePreferencesTest, KeepsWhatWasCommittedAndNothingElse) {
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    const std::string awkward("'); \0 \xff", 7);
    {
        SqlitePreferences store(file);
        store.setInt("coins", INT32_MIN);
        store.setString("digits", "12");
        store.setString("awkward", awkward);
        store.setString("empty", "");
        store.setInt("gone", 1);
        store.commit();
        store.remove("gone");
        EXPECT_FALSE(store.has("gone"));
        store.commit();
        // Never committed, so it is visible in this object but gone when the file is opened again.
        store.setInt("coins", 5);
        EXPECT_EQ(store.getInt("coins"), 5);
    }
    const SqlitePreferences store(file);
    EXPECT_EQ(store.getInt("coins"), INT32_MIN);
    // Types are not converted: a number read as text, or the text "12" read as a number, gives the
    // caller's default.
    EXPECT_EQ(store.getString("coins", "not text"), "not text");
    EXPECT_EQ(store.getString("digits"), "12");
    EXPECT_EQ(store.getInt("digits", -1), -1);
    EXPECT_EQ(store.getString("awkward"), awkward);
    EXPECT_EQ(store.getString("empty", "absent"), "");
    EXPECT_FALSE(store.has("gone"));
}

TEST_F(SqlitePreferencesTest, AFrameThatChangesNoValueWritesNothing) {
    SqlitePreferences store(file);
    playFrame(store, 1);

    CaptureStderr();
    {
        // A write beyond the first kilobyte would fail and be reported, so an empty stderr shows
        // that the commits left the file alone.
        const FullDisk anyWriteWouldBeReported;
        playFrame(store, 1);
        // These changes are undone before the next commit, so compared with the file nothing has
        // changed.
        store.setInt("coins", 99);
        store.setInt("passing", 1);
        store.remove("passing");
        playFrame(store, 1);
    }
    EXPECT_EQ(GetCapturedStderr(), "");
}

TEST_F(SqlitePreferencesTest, HoldsAWholeFrameAfterBeingKilled) {
    for (int round = 0; round < 20; ++round) {
        // Waits for 0, 1, 4 and up to 361 frames, so the kills strike at varied moments, the first
        // perhaps before the store exists. The file is carried from round to round.
        const int committed = playUntilKilled(round * round);
        const SqlitePreferences store(file);
        const int frame = store.getInt("coins");
        ASSERT_GE(frame, committed);
        ASSERT_EQ(store.getInt("score"), -frame);
        // The default is the document of frame 0, which fits a store killed before its first
        // commit.
        ASSERT_EQ(store.getString("save", documentOf(0)), documentOf(frame));
    }
}

TEST_F(SqlitePreferencesTest, AFullDiskIsReportedOnceAndSavingResumes) {
    const int committed = playUntilKilled(3);
    std::optional<SqlitePreferences> store;

    CaptureStderr();
    {
        const FullDisk full;
        store.emplace(file);
        EXPECT_GE(store->getInt("coins"), committed);
        // Set once, before the failing frames, so it reaches the file only if unsaved changes are
        // kept in memory.
        store->setInt("bought", 1);
        for (int frame = 0; frame < 200; ++frame) playFrame(*store, frame);
        EXPECT_TRUE(store->cannotSave());
    }
    // No value is set here: the commits alone must write what is pending, up to coins = 199 of the
    // last frame.
    for (int frame = 0; frame < 200; ++frame) store->commit();
    EXPECT_FALSE(store->cannotSave());
    const std::string errors = GetCapturedStderr();

    EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    const SqlitePreferences reopened(file);
    EXPECT_EQ(reopened.getInt("bought"), 1);
    EXPECT_EQ(reopened.getInt("coins"), 199);
}

TEST_F(SqlitePreferencesTest, EachDamagedStoreIsKeptAside) {
    file = folder / "store";
    {
        SqlitePreferences store(file);
        playFrame(store, 1);
    }
    const std::string sound = folder.read("store");
    // In turn no database at all, one cut in half, one with a good first 4096 bytes and rubbish
    // after them, and an empty file. The subtraction cannot wrap, because the saved document alone
    // takes over 5000 bytes.
    const std::array damaged{std::string(300, '?'), sound.substr(0, sound.size() / 2),
                             sound.substr(0, 4096) + std::string(sound.size() - 4096, '\x7f'), std::string()};
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        folder.write("store", damaged[i]);
        CaptureStderr();
        {
            SqlitePreferences store(file);
            EXPECT_EQ(store.keptAside(), (folder / ("store.damaged-" + std::to_string(i + 1))).string());
            EXPECT_FALSE(store.has("coins"));
            playFrame(store, 2);
        }
        EXPECT_NE(GetCapturedStderr().find("damaged"), std::string::npos);
        EXPECT_EQ(SqlitePreferences(file).getInt("coins"), 2);
    }
    // Checked after all four rounds, so a later damaged file that replaced an earlier one would be
    // found.
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        EXPECT_EQ(folder.read("store.damaged-" + std::to_string(i + 1)), damaged[i]);
    }
}

// It may be the player's progress, which a later start can read once the reason has gone.
TEST_F(SqlitePreferencesTest, AStoreThatCannotBeReadIsLeftAsItIsAndNeverWritten) {
    {
        SqlitePreferences store(file);
        playFrame(store, 1);
    }
    const std::string sound = folder.read(file.filename().string());
    struct Case {
        const char* name;
        std::function<bool()> makeUnreadable;  ///< false if it cannot be done here
        std::function<void()> undo;
    };
    const Case cases[] = {
        {"a folder in its place",
         [&] {
             std::filesystem::rename(file, folder / "kept");
             std::filesystem::create_directory(file);
             folder.write(file / "inside", "x");
             return true;
         },
         [&] {
             std::filesystem::remove_all(file);
             std::filesystem::rename(folder / "kept", file);
         }},
        {"a file that the player may not read",
         [&] {
             std::filesystem::permissions(file, std::filesystem::perms::none);
             return !std::ifstream(file).is_open();  // the superuser reads it all the same
         },
         [&] { std::filesystem::permissions(file, std::filesystem::perms::owner_all); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Where the file stays readable the case proves nothing, so it is undone and passed over.
        if (!each.makeUnreadable()) {
            each.undo();
            continue;
        }
        const auto before = std::filesystem::directory_iterator(folder.path());
        // Counted after the file was made unreadable, since the first case itself adds an entry.
        const std::size_t entries = std::distance(before, std::filesystem::directory_iterator());
        CaptureStderr();
        {
            SqlitePreferences store(file);
            EXPECT_EQ(store.leftUnread(), file.string());
            EXPECT_TRUE(store.cannotSave());
            EXPECT_FALSE(store.has("coins"));
            playFrame(store, 2);
            // The game can still be played: values are held in memory though none can be saved.
            EXPECT_EQ(store.getInt("coins"), 2);
        }
        const std::string errors = GetCapturedStderr();
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
        EXPECT_NE(errors.find("cannot read " + file.string()), std::string::npos) << errors;
        const auto after = std::filesystem::directory_iterator(folder.path());
        EXPECT_EQ(std::distance(after, std::filesystem::directory_iterator()), entries)
            << "nothing beside it";
        each.undo();
        // Byte for byte the same, so neither opening nor committing has touched it.
        EXPECT_EQ(folder.read(file.filename().string()), sound);
        EXPECT_EQ(SqlitePreferences(file).getInt("coins"), 1);
    }
}

}  // namespace
}  // namespace skyrend::platform
