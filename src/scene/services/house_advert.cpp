// A plane flies a figure of eight through a line of coins, and lures the missile on its tail into another.

#include <array>
#include <cmath>
#include <numbers>

#include "engine/effects/animator.h"
#include "engine/effects/particles.h"
#include "scene/services/services.h"
#include "scene/widgets/widgets.h"
#include "shop/clip_player.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

constexpr float kLapSeconds = 4.4F;
// The missile flies the plane's own course this many seconds behind it, so it needs no path of its
// own.
constexpr float kChaserLag = 0.45F;
constexpr float kCrashTime = 2.65F;
// With the reach below, the course spans x from -124 to 124 and y from -132 to 52 on the stage.
constexpr Vec2 kCourseCentre{0, -40};
constexpr Vec2 kCourseReach{124, 92};

using Script = std::function<void(Object&, float seconds)>;

// Turns a script written in seconds into an animation pose, which is given progress from 0 to 1.
// All the actors last kSeconds and start with the stage, so their scripts share one clock and can
// be timed against each other. The clip must run past 3.72 seconds for the last coin to be fully
// taken.
void direct(Object& actor, Script script) {
    const auto pose = [script = std::move(script)](Object& object, float progress) {
        script(object, progress * ClipPlayer::kSeconds);
    };
    playOnShow(actor, {.duration = ClipPlayer::kSeconds, .pose = pose});
}

// The vertical sine runs at twice the rate of the horizontal one, which draws an eight lying on
// its side. At 0 seconds the point is the centre, (0, -40); a quarter lap later, at 1.1, it is
// (124, -40). Negative times work too, and the chaser needs them for its first 0.45 seconds.
Vec2 courseAt(float seconds) {
    const float phase = 2 * std::numbers::pi_v<float> * seconds / kLapSeconds;
    return kCourseCentre + kCourseReach * Vec2(std::sin(phase), std::sin(2 * phase));
}

void flyCourse(Object& actor, float seconds) {
    constexpr float kLookAhead = 0.02F;
    actor.position = courseAt(seconds);
    // The heading comes from a point slightly ahead on the course. The two points never coincide,
    // because the course has no moment of standing still.
    actor.rotation = angleOf(courseAt(seconds + kLookAhead) - actor.position);
}

/// From 0 to 1 with an overshoot, in the moment after `start`.
float popAfter(float start, float seconds) {
    constexpr float kPopSeconds = 0.35F;
    constexpr float kOvershoot = 1.7F;
    // Runs from -1 at `start` to 0 at the end of the pop, and the clamp holds both ends. The cubic
    // below gives 0 at -1, about 1.1 at -0.42 and 1 at 0; the floor of 0.01 keeps the scale above
    // zero before the pop.
    const float left = glm::clamp((seconds - start) / kPopSeconds, 0.0F, 1.0F) - 1;
    return std::max(0.01F, 1 + left * left * ((kOvershoot + 1) * left + kOvershoot));
}

void addSky(Object& stage) {
    constexpr Color kGlow = kWhite.withAlpha(0.22F);
    ui::rays(stage, ui::centre(0, 40, 720, 720), {kGlow, kGlow}, 30);

    struct Cloud {
        const char* picture;
        Vec2 start;
        float width;
    };
    constexpr std::array<Cloud, 4> kClouds{{{"skies/cloud-1", {-100, 96}, 130},
                                            {"skies/cloud-2", {170, 30}, 110},
                                            {"skies/cloud-3", {-60, -190}, 170},
                                            {"skies/cloud-4", {190, -170}, 140}}};
    for (const Cloud& cloud : kClouds) {
        Object& actor =
            ui::picture(stage, "cloud", ui::centre(0, 0, cloud.width, cloud.width), cloud.picture).object();
        actor.opacity = 0.8F;
        // The cloud is captured by value because the script outlives the local table. Speed
        // follows width, so the larger clouds seem nearer: one 170 wide drifts left by 17 units a
        // second, one 110 wide by 11.
        direct(actor, [cloud](Object& object, float seconds) {
            object.position = cloud.start - Vec2(seconds * cloud.width / 10, 0);
        });
    }
}

void addCoins(Object& stage) {
    // Times at which the plane passes, not places: each coin is put where the course is at that
    // moment, so coins stay on the path if the course changes. The last three come half a lap (2.2
    // seconds) after the first three and mirror them: 0.9 gives about (119, 10) and 3.1 about
    // (-119, 10).
    for (const float reached : {0.9F, 1.15F, 1.4F, 3.1F, 3.35F, 3.6F}) {
        const Vec2 at = courseAt(reached);
        Object& coin = ui::picture(stage, "coin", ui::centre(at.x, at.y, 30, 30), "field/coin").object();
        direct(coin, [reached](Object& object, float seconds) {
            // Goes from 0 to 1 between 0.08 seconds before the plane arrives and 0.12 after, while
            // the coin doubles in size and fades out.
            const float taken = glm::clamp((seconds - reached + 0.08F) * 5, 0.0F, 1.0F);
            object.scale = 1 + taken;
            object.opacity = 1 - taken;
        });
    }
}

void addMissile(Object& stage, const std::string& picture, Script flight) {
    Object& missile = ui::group(stage, "missile", ui::centre(0, 0, 0, 0));
    const Handle<Particles> smoke =
        ui::group(missile, "exhaust", ui::centre(0, -22, 0, 0))
            .add<Particles>(ParticleStyle{
                .picture = "fx/puff", .rate = 50, .life = {0.4F, 0.6F}, .size = {10, 14}, .endSize = 1.8F});
    const Handle<Object> body = ui::picture(missile, "body", ui::centre(0, 0, 26, 52), picture).object();
    direct(missile, [flight = std::move(flight), smoke, body](Object& object, float seconds) {
        // Time stops for the flight at the crash, so the missile stays at the point of impact.
        flight(object, std::min(seconds, kCrashTime));
        // Only the picture is hidden at the crash. The exhaust is a sibling of the body and stays
        // active, so puffs already in the air can fade out. Both are set from the time on each
        // call, which brings them back when the film starts over.
        smoke->emitting = seconds < kCrashTime;
        body->setActive(seconds < kCrashTime);
    });
}

void addCrash(Object& stage, Vec2 at) {
    Object& site = ui::group(stage, "crash", ui::centre(at.x, at.y, 0, 0));
    const Handle<Object> blast = ui::group(site, "blast");
    blast->add<Particles>(ParticleStyle{.picture = "fx/flash",
                                        .burst = 1,
                                        .life = {0.45F, 0.45F},
                                        .size = {110, 110},
                                        .endSize = 1.8F,
                                        .tints = {theme::kGold}});
    blast->add<Particles>(ParticleStyle{
        .picture = "fx/ring", .burst = 1, .life = {0.6F, 0.6F}, .size = {50, 50}, .endSize = 5});
    blast->add<Particles>(ParticleStyle{.picture = "field/coin",
                                        .burst = 18,
                                        .life = {1.4F, 2.2F},
                                        .speed = {120, 280},
                                        .drag = 1,
                                        .gravity = {0, -220},
                                        .size = {18, 28},
                                        .spin = {-240, 240},
                                        .endColor = kWhite.withAlpha(0.2F)});
    blast->setActive(false);
    // The script belongs to the site, which stays active, and switches the blast beneath it. When
    // the film restarts, the time is below kCrashTime again and the blast is put away for its next
    // burst.
    direct(site, [blast](Object& /*site*/, float seconds) { blast->setActive(seconds >= kCrashTime); });
}

void addChase(Object& stage) {
    // Where the chaser is at the crash: 2.65 - 0.45 = 2.2 seconds, half a lap, which is the centre
    // of the eight. Changing the lag, the lap or the crash time moves this point, and the second
    // missile and the blast follow it.
    const Vec2 crash = courseAt(kCrashTime - kChaserLag);
    addMissile(stage, "field/missile-1",
               [](Object& missile, float seconds) { flyCourse(missile, seconds - kChaserLag); });
    addMissile(stage, "field/missile-2", [crash](Object& missile, float seconds) {
        constexpr Vec2 kVelocity{230, -70};
        // Worked backwards from the impact, so the missile arrives exactly at kCrashTime. At 0
        // seconds it is 2.65 seconds short of the crash, at about (-610, 146).
        missile.position = crash + kVelocity * (seconds - kCrashTime);
        missile.rotation = angleOf(kVelocity);
    });
    direct(ui::picture(stage, "plane", ui::centre(0, 0, 76, 76), "planes/red-hawk").object(), flyCourse);
    addCrash(stage, crash);
}

void addWords(Object& stage) {
    Object& logo =
        ui::picture(stage, "logo", ui::centre(0, 188, 280, 112), LocalizationManager::titlePicture(false))
            .object();
    direct(logo, [](Object& object, float seconds) { object.scale = popAfter(0.1F, seconds); });

    Object& slogan =
        ui::panel(stage, "slogan", ui::centre(0, 108, 256, 40), theme::plate(theme::kGold)).object();
    ui::label(slogan, "text", ui::fill(6), LocalizationManager::clipSloganString, ui::kHeading);
    direct(slogan, [](Object& object, float seconds) {
        object.scale = popAfter(kCrashTime, seconds);
        // popAfter never goes below 0.01, so opacity is what really hides the slogan until the
        // crash.
        object.opacity = seconds < kCrashTime ? 0 : 1;
    });
}

}  // namespace

void buildHouseAdvert(Object& stage) {
    addSky(stage);
    addCoins(stage);
    addChase(stage);
    addWords(stage);
}

}  // namespace skyrend
