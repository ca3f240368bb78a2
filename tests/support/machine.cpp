/*
 * Builds the machine around a driven game: store and service in memory unless the setup brings its
 * own, a blank screen unless it draws, and real fonts in both cases. The save is written while the
 * machine is constructed, before an engine exists, so the game finds it at its first read.
 * GameDriver::restart() keeps the machine, so the setup is not written again over what was played.
 */
#include "support/machine.h"

#include "app/built_in_http.h"
#include "flow/save_helper.h"
#include "platform/freetype/noto_fonts.h"
#include "platform/posix/asset_folder.h"
#include "platform/sdl/sdl_backends.h"

namespace skyrend {
namespace {

/// A screen that shows nothing.
class NoGraphics : public platform::Graphics {
public:
    explicit NoGraphics(platform::PixelSize size) : size_(size) {}

    platform::PixelSize screenSize() const override { return size_; }
    std::unique_ptr<platform::Texture> createTexture(const platform::Bitmap& /*bitmap*/) override {
        return std::make_unique<platform::Texture>();
    }
    void updateTexture(platform::Texture& /*texture*/, const platform::Bitmap& /*bitmap*/) override {}
    void clear(platform::Rgba /*color*/) override {}
    void setClip(std::optional<platform::PixelRect> /*area*/) override {}
    void draw(const platform::Texture* /*texture*/, platform::Blend /*blend*/,
              std::span<const platform::Vertex> /*vertices*/, std::span<const int> /*indices*/) override {}
    platform::Bitmap capture() override { return {{1, 1}, {platform::Rgba{}}}; }
    void present() override {}

private:
    platform::PixelSize size_;
};

platform::Fonts& sharedFonts(platform::Language language) {
    // Made once per language and kept until the process ends, so games that follow each other
    // share the fonts and the returned reference stays valid.
    static std::map<platform::Language, std::unique_ptr<platform::Fonts>> fonts;
    auto& face = fonts[language];
    if (!face) face = platform::makeFonts(language);
    return *face;
}

std::shared_ptr<platform::Http> serviceFor(const GameSetup& setup, const platform::Clock& clock) {
    if (setup.server) return setup.server;
    // Loaded at the first call without a server of its own, and shared by later ones.
    static const auto housePilots =
        server::HousePilots::load(platform::findAssetFolder() / server::HousePilots::kAssetPath);
    // A new memory database for each machine, so no records pass from one driver to the next; a
    // service to be shared has to come in as setup.server.
    return std::make_shared<BuiltInHttp>(
        clock, BuiltInHttp::Options{":memory:", housePilots, "NZ", static_cast<std::uint32_t>(setup.seed)});
}

void writeSave(const GameSetup& setup, const platform::Clock& clock, platform::Preferences& store) {
    if (setup.level > 0) store.setInt("PlayerLevel", setup.level);
    if (setup.coins != 0) store.setInt("SPECIALPOINTS", setup.coins);
    if (!setup.plane.empty()) store.setString("SHOPITEMTOUSE", setup.plane);

    SaveState record;
    if (setup.dark) {
        record.darkMode = true;
        record.appearanceSetting = 2;
    }
    // Today's date marks the bonus as already paid.
    if (!setup.dailyBonus) record.lastLoginDate = clock.dateText();
    if (setup.record) setup.record(record);
    // A save already in the data folder wins over this record, while the level, coins and plane
    // set above are written regardless. A record equal to the default is not stored.
    if (!store.has("save") && record != SaveState{}) store.setString("save", SaveHelper::Serialize(record));
    // Runs after the other writes, so it can replace any key set above.
    if (setup.store) setup.store(store);
    store.commit();
}

}  // namespace

// With a data folder the preferences live in a file there, so a later driver on the same folder
// goes on from the stored progress.
GameDriver::Machine::Machine(const GameSetup& setup)
    : graphics(setup.draws ? platform::makeOffscreenGraphics(setup.size)
                           : std::make_unique<NoGraphics>(setup.size)),
      images(platform::makeImages()),
      preferences(setup.dataFolder.empty() ? ":memory:" : setup.dataFolder / "preferences.db"),
      http(serviceFor(setup, clock)),
      local(setup.config, preferences, desktop, setup.seed),
      services{.graphics = *graphics,
               .images = *images,
               .fonts = sharedFonts(setup.language),
               .input = input,
               .audio = audio,
               .preferences = preferences,
               .clock = clock,
               .http = http,
               .advertising = local.advertising,
               .gamesServices = setup.gamesServices ? *setup.gamesServices : local.gamesServices,
               .shareSheet = local.shareSheet,
               .addressOpener = desktop,
               .views = local.views,
               .config = setup.config,
               .locale = {setup.language, "NZ"},
               .assetFolder = platform::findAssetFolder(),
               .dataFolder = setup.dataFolder.empty() ? scratch.path() : setup.dataFolder} {
    writeSave(setup, clock, preferences);
}

}  // namespace skyrend
