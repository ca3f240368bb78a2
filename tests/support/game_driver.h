#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "flow/save_state.h"
#include "platform/config.h"
#include "platform/games_services.h"
#include "support/fakes.h"

namespace skyrend {

/// The machine and the save that a driven game starts with.
struct GameSetup {
    std::uint64_t seed = 1;
    int level = 0;  ///< the stored career level; 0 leaves the store fresh
    int coins = 0;
    std::string plane;        ///< the stored plane, by name
    bool dark = false;        ///< the stored look
    bool dailyBonus = false;  ///< today's bonus is still to be paid, 1 s after the main menu appears
    std::function<void(SaveState&)> record;
    std::function<void(platform::Preferences&)> store;
    platform::Config config;
    platform::Language language = platform::Language::english;
    platform::PixelSize size{540, 960};
    bool draws = false;                      ///< real pictures, for screenshots and measuring; else none
    std::filesystem::path dataFolder;        ///< a scratch folder when empty
    std::shared_ptr<platform::Http> server;  ///< the built-in service, in memory, when empty
    std::shared_ptr<platform::GamesServices> gamesServices;  ///< the local one when empty
    Engine::SceneBuilder scene;                              ///< in place of the game's own scenes
    /// In place of a plain frame that is not drawn. It runs that frame of the engine and no other: a frame
    /// more would move the game on.
    std::function<void(Engine&, float seconds)> runFrame;
};

/// Plays the real game without a display, on a fake clock, through real touches.
///
/// Only one game can run at a time. A path such as "MainMenu/play" names a shown object below another, at
/// any depth. Whatever cannot be done throws, with the reason. Points are interface units from the centre.
class GameDriver {
public:
    static constexpr float kFrameSeconds = 1.0F / 60;

    /// Starts the game and waits until the main menu has settled.
    explicit GameDriver(GameSetup setup = {});
    ~GameDriver();

    /// Ends the game and starts it again on the same store and service.
    void restart();

    void frame(float seconds = kFrameSeconds);
    /// Lets real seconds pass.
    void wait(float seconds);
    /// Runs until the condition holds and tells whether it did within the time.
    bool waitUntil(const std::function<bool()>& condition, float seconds = 10);
    void waitFor(std::string_view path, float seconds = 10);

    /// Fails on a button that is hidden, covered, disabled or unbound.
    void tap(std::string_view path);
    bool canTap(std::string_view path) const;
    /// Why the object cannot be tapped; empty if it can.
    std::string obstacleTo(const Object& target) const;
    void tapAt(Vec2 point);
    void drag(Vec2 from, Vec2 to, float seconds = 0.2F);
    /// These three take effect in the next frame.
    void press(Vec2 point, int finger = 0);
    void moveTo(Vec2 point, int finger = 0);
    void release(int finger = 0);
    void back();
    void setFocus(bool hasFocus);

    Object* find(std::string_view path) const;
    bool isShown(std::string_view path) const { return find(path) != nullptr; }
    /// The words of the label at the path, or of the first one below it.
    std::string text(std::string_view path) const;
    /// Whether any shown label holds these words.
    bool showsText(std::string_view words) const;
    /// A line about each shown label that has no room for its words.
    std::vector<std::string> clippedLabels() const;
    int coins() const { return preferences().getInt("SPECIALPOINTS"); }

    Engine& engine() const { return *engine_; }
    platform::Preferences& preferences() const;
    FakeClock& clock() const;
    ScriptedHttp& http() const;
    RecordingAudio& audio() const;
    RecordingDesktop& desktop() const;
    /// Needs `GameSetup::draws`.
    void screenshot(const std::filesystem::path& file);

private:
    struct Machine;

    void start();
    Object& require(std::string_view path) const;

    GameSetup setup_;
    std::unique_ptr<Machine> machine_;
    std::unique_ptr<Engine> engine_;
};

/// Calls `visit` for the object and everything shown below it, in drawing order.
void forEachShown(Object& object, const std::function<void(Object&)>& visit);
/// The names from the root down to the object.
std::string pathOf(const Object& object);

}  // namespace skyrend
