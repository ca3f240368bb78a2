#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace skyrend {

class Plane;
class PlaneController;
class ShopItem;
class Sprite;
class Trail;
struct PlaneLayout;
struct PlaneStats;

/// Turns the one plane template into the plane that is flown: its stats, its picture and its attachments.
class PlaneProperties : public Component {
public:
    static inline Handle<PlaneProperties> instance;

    static constexpr float kScale = 0.3F;
    static constexpr float kChristmasScale = 0.5F;

    Handle<Plane> plane;
    Handle<PlaneController> planeController;
    Handle<Sprite> planeSprite;
    Color planeAlpha = kWhite.withAlpha(0.3F);  ///< of the picture while invisible

    // Pairs hold the left one first.
    Handle<Object> trailGo;
    std::array<Handle<Trail>, 2> trails;
    Handle<Object> laserGO;
    std::array<Handle<Object>, 2> lasers;
    Handle<Object> powerUpBooster;
    std::array<Handle<Object>, 2> boosterParticles;
    std::array<Handle<Object>, 2> drone2FirePoint;
    Handle<Object> invisibilityAnimCirclesGO;
    /// Rotors, lights, sparks and the front shield, by the names that the layouts give them.
    std::map<std::string, Handle<Object>, std::less<>> specialObjects;

    /// Applies the plane flown, or the chosen Christmas plane, in full at the end of the frame.
    void ChangePlaneFunctions();
    /// The same for whichever plane exists, if any does.
    static void reapply();
    /// Only the item's attachments; nothing for an empty handle.
    void ChangePlaneProperties(const Handle<ShopItem>& item);

    /// Only the stats. A running boost stays on top, and a plane without guns of its own stops firing.
    void takeStats(const PlaneStats& stats);
    /// Stats, picture and attachments, at once.
    void wear(const Handle<ShopItem>& item);

    /// Lets the sky show through the plane and its trails, or makes them solid again.
    void setCloaked(bool cloaked);

private:
    void onCreate() override { instance = this; }
    void onShow() override;

    Routine takeShopItem();
    void becomePlaneFlown();
    void arrange(const PlaneLayout& layout);

    Color trailColor_ = kWhite;
};

}  // namespace skyrend
