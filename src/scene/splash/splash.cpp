/*
 * Builds the splash screen: a sky with turning rays, drifting clouds, a plane chased by missiles,
 * the logo and the version. The loadScene component is given buildMainScene and supplies the delay
 * that also times the clouds and the chase, so the motion lasts as long as the wait. Parts are
 * added from back to front, and the screen is shown once all of them are in place.
 */
#include "scene/splash/splash.h"

#include "engine/effects/animator.h"
#include "engine/engine.h"
#include "flow/load_scene.h"
#include "menus/main_menu_gui.h"
#include "playfield/text_fades.h"
#include "scene/main_scene.h"
#include "scene/widgets/widgets.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

constexpr Themed<Color> kSky{rgb(0x3FA9F5), rgb(0x14203F)};
constexpr Themed<Color> kCloudTint{kWhite, rgb(0x3A4C7C)};
constexpr Themed<Color> kRaysTint{kWhite.withAlpha(0.55F), rgb(0x5C7FD6, 0.35F)};
constexpr Vec2 kLogoCentre{0, 72};
constexpr float kChaseHeading = 68;
constexpr float kSecondsPerTurnOfRays = 90;

struct Cloud {
    const char* picture;
    ui::Place place;
};

constexpr Cloud kClouds[] = {
    {"skies/cloud-2", ui::top(-104, -72, 176, 110)},   {"skies/cloud-4", ui::top(140, -136, 136, 85)},
    {"skies/cloud-3", ui::centre(-148, -48, 112, 70)}, {"skies/cloud-2", ui::bottom(-96, 56, 240, 150)},
    {"skies/cloud-1", ui::bottom(112, 96, 208, 130)},
};

/// Moves the object in a straight line, at an even pace.
void glide(Object& object, Vec2 way, float duration) {
    // The start is copied when glide is called, so the object must already be in its place.
    // Progress 0 gives that start, 0.5 half of the way and 1 all of it.
    const auto pose = [from = object.position, way](Object& moved, float progress) {
        moved.position = from + way * progress;
    };
    playOnShow(object, {duration, pose});
}

// The point is the trail's upper end, from which it runs down. A length of 160 gives a width of 8
// and a centre 80 below the point.
void addContrail(Object& chase, Vec2 from, float length) {
    ui::picture(chase, "contrail", ui::centre(from.x, from.y - length / 2, length / 20, length),
                "art/contrail");
}

void buildChase(Object& splash, float duration) {
    // A group without size serves as the pivot: its parts are laid out as if flying straight up,
    // and one rotation turns them all.
    Object& chase = ui::group(splash, "chase", ui::centre(-120, -168, 0, 0));
    chase.rotation = kChaseHeading;
    for (const float wing : {-20.0F, 20.0F}) addContrail(chase, {wing, -16}, 112);
    for (const Vec2 missile : {Vec2{-34, -128}, Vec2{30, -168}}) {
        // The missile is 48 long, so its tail lies 24 below its centre. Starting the trail at 16
        // tucks its end under the tail.
        addContrail(chase, missile - Vec2{0, 16}, 160);
        ui::picture(chase, "missile", ui::centre(missile.x, missile.y, 24, 48), "field/missile-1");
    }
    ui::picture(chase, "plane", ui::centre(0, 0, 88, 88), "planes/raptor");
    // Uses the same heading as the rotation, so that the plane flies the way it points.
    glide(chase, heading(kChaseHeading) * 400.0F, duration);
}

// As large as on the main menu, whose first frame then finds this picture and the rays ready.
void buildLogo(Object& splash) {
    const Themed<Face> title{{.picture = LocalizationManager::titlePicture(false)},
                             {.picture = LocalizationManager::titlePicture(true)}};
    Image& logo = ui::panel(splash, "logo", ui::centre(kLogoCentre.x, kLogoCentre.y, 290, 116), title);
    playOnShow(logo.object(), animations::popIn());
}

void buildVersion(Object& splash) {
    ui::label(splash, "version", ui::centre(kLogoCentre.x, kLogoCentre.y - 72, 120, 20), MainMenuGUI::version,
              {.bold = true, .onSky = true})
        .object()
        .add<FadeEffectText>(0.6F);
}

}  // namespace

void buildSplash(Engine& engine) {
    Object& splash = ui::screen(engine.interface(), "Splash");
    // Comes first because the glides below need its delay as their duration.
    const float duration = splash.add<loadScene>(buildMainScene).delay;

    ui::backdrop(splash, {{.fill = kSky.light}, {.fill = kSky.dark}});
    ui::rays(splash, ui::centre(kLogoCentre.x, kLogoCentre.y, 520, 520), kRaysTint, kSecondsPerTurnOfRays);
    for (const Cloud& cloud : kClouds) {
        Image& image = ui::panel(splash, "cloud", cloud.place, theme::picture(cloud.picture, kCloudTint));
        // A cloud 240 wide drifts 30 units to the left, one 112 wide only 14.
        glide(image.object(), {-cloud.place.size.x / 8, 0}, duration);  // the larger, the nearer
    }
    buildChase(splash, duration);
    buildLogo(splash);
    buildVersion(splash);
    // screen() leaves its root hidden. Showing it last lets the animations set with playOnShow
    // start on a complete screen.
    splash.setActive(true);
}

}  // namespace skyrend
