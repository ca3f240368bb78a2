#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/graphics.h"
#include "platform/images.h"
#include "platform/input.h"
#include "platform/local/local_services.h"
#include "platform/services.h"
#include "platform/sqlite/sqlite_preferences.h"
#include "support/game_driver.h"
#include "support/scratch_folder.h"

namespace skyrend {

/// Hands the game the events that were queued for it.
class QueuedInput : public platform::Input {
public:
    std::vector<platform::InputEvent> events;

    std::vector<platform::InputEvent> poll() override { return std::exchange(events, {}); }
};

/// All that a driven game runs on, and that outlasts a restart.
struct GameDriver::Machine {
    explicit Machine(const GameSetup& setup);

    ScratchFolder scratch;
    std::unique_ptr<platform::Graphics> graphics;
    std::unique_ptr<platform::Images> images;
    QueuedInput input;
    RecordingAudio audio;
    platform::SqlitePreferences preferences;
    FakeClock clock;
    ScriptedHttp http;
    RecordingDesktop desktop;
    platform::LocalServices local;
    platform::Services services;
    std::map<int, Vec2> fingers;
};

}  // namespace skyrend
