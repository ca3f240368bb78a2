#pragma once

#include "platform/config.h"
#include "platform/local/local_advertising.h"
#include "platform/local/local_games_services.h"
#include "platform/local/local_share_sheet.h"

namespace skyrend::platform {

/// The desktop's stand-ins for a phone's three services, and the views that they share with the game.
struct LocalServices {
    LocalServices(const Config& config, Preferences& store, Clipboard& clipboard, std::uint64_t seed)
        : advertising(views, config.advertising),
          gamesServices(store, views, config.playerName, seed),
          shareSheet(clipboard, views) {}
    LocalServices(const LocalServices&) = delete;
    LocalServices& operator=(const LocalServices&) = delete;

    ServiceViews views;
    LocalAdvertising advertising;
    LocalGamesServices gamesServices;
    LocalShareSheet shareSheet;
};

}  // namespace skyrend::platform
