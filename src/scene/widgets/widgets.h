#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "scene/widgets/place.h"
#include "scene/widgets/theme.h"

/// The builders that all screens are made of. An element's name is how tests and the tour find it.
namespace skyrend::ui {

using Action = std::function<void()>;

/// Binds a button to a handler of a component: `ui::call(menu, &MainMenuGUI::OnShareButtonClick, "menu")`.
template <class Owner, class Method, class... Args>
Action call(Owner& owner, Method method, Args... args) {
    return [target = Handle<Owner>(owner), method, args...] {
        if (target) std::invoke(method, *target, args...);
    };
}

/// A hidden object over the whole interface with a Look. It lets touches through, as a run's display must.
Object& screen(Object& parent, std::string name, Look::Rule rule = Look::Rule::bySetting);
/// Covers the parent with a face (`theme::page` or `theme::scrim`) that keeps touches from what is beneath.
Image& backdrop(Object& parent, const Themed<Face>& face);

/// An object that only holds others.
Object& group(Object& parent, std::string name, Place place = fill());
/// Any face. Touches pass through it.
Image& panel(Object& parent, std::string name, Place place, const Themed<Face>& face = theme::panel());
/// A full-colour picture such as "art/coin", the same in both looks.
Image& picture(Object& parent, std::string name, Place place, std::string picture);
/// A glyph such as "play", in the ink of the face beneath unless given a colour.
Image& icon(Object& parent, const std::string& glyph, Place place, std::optional<Themed<Color>> color = {});
/// The ring that turns while something loads.
Image& spinner(Object& parent, std::string name, Place place);
/// Rays of light that turn without end, named "rays".
void rays(Object& parent, Place place, const Themed<Color>& tint, float secondsPerTurn);

struct TextStyle {
    float size = theme::kBodySize;
    bool bold = false;
    Align align = Align::centre;
    std::optional<Themed<Color>> color;  ///< the ink of the face beneath when unset
    bool onSky = false;                  ///< outlined, for words with no face beneath
};
inline constexpr TextStyle kTitle{.size = theme::kTitleSize, .bold = true};
inline constexpr TextStyle kHeading{.size = theme::kHeadingSize, .bold = true};
inline constexpr TextStyle kStrong{.bold = true};
inline constexpr TextStyle kBody{};
inline constexpr TextStyle kNote{.size = theme::kSmallSize, .color = theme::kMutedText};

/// One line needs a height of 1.2 times the size, each further line 1.25 times.
Label& label(Object& parent, std::string name, Place place, std::string text, const TextStyle& style = kBody);
/// For words or figures from the service, which may be of any length: shrinks a little, then is cut to fit.
Label& outsideText(Object& parent, std::string name, Place place, const TextStyle& style);

/// How wide the label's words are as they are laid out in its box, in interface units.
float wordsWidth(const Engine& engine, const Label& label);

/// A finger's width: the least that a touch area measures each way.
inline constexpr float kTouchSize = 44;

struct ButtonStyle {
    Themed<Face> face = theme::secondary();
    std::string icon;  ///< a glyph, or a full-colour picture if it names a folder; the child "icon"
    std::string text;  ///< the child "caption"
};
/// Its touch area is at least `kTouchSize` each way, however small its face.
Button& button(Object& parent, std::string name, Place place, const ButtonStyle& style, Action action);
/// The words and the glyph of a button that was built with them.
Label& captionOf(const Button& button);
Image& iconOf(const Button& button);
/// Gives the captions of a row of buttons one size of text, the largest at which all of them fit, so that
/// no button's words read smaller than its neighbour's. Call it once the captions hold their words.
void oneCaptionSize(std::initializer_list<const Button*> row);

/// A screen that ends a run opens under the thumb that was steering, and its bottom row and figures lie over
/// the joystick and a finger's width around it. For this long after it opens, a touch that comes down on it
/// is no tap, so that steering on does not throw away the results.
inline constexpr float kEndOfRunQuietSeconds = 1.5F;
void quietAtFirst(Object& endOfRunScreen);

/// The row of a screen's bottom edge: home, the main action, the hangar.
struct ActionBar {
    Button& home;
    Button& play;
    Button& shop;
};
/// Takes the lowest 88 units. The buttons are named "home", "play" and "shop".
ActionBar actionBar(Object& parent, Action home, Action play, Action shop);

/// A screen's name on a plate in the top bar, left of the coin counter; the bar takes the top 64 units.
struct TitlePlate {
    Image& plate;
    Label& text;
};
TitlePlate titlePlate(Object& parent, std::string text, Color color);

/// The coin counter at the right of the top bar. Its three parts are children of `parent`, anchored at
/// its top. With an action it is a button named "buyCoins" and shows a plus.
struct CoinCounter {
    Image& plate;
    Image& coin;
    Label& amount;
};
CoinCounter coinCounter(Object& parent, Action buy = nullptr);

/// A hidden scrim with a card that pops in; the card has a title in its top 56 units.
struct Popup {
    Object& root;
    Image& card;
    Label& title;
};
Popup popup(Object& parent, std::string name, Vec2 size, std::string title);

/// A pop-up with a picture, a message and a button named "ok".
struct MessagePopup {
    Object& root;
    Image& card;
    Label& title;
    Image& picture;
    Label& body;
    Button& ok;
};
/// Room for a message of three lines; a longer one, as a place on the disk, may ask for more.
inline constexpr float kMessageHeight = 72;
MessagePopup messagePopup(Object& parent, std::string name, std::string picture, Action ok,
                          float messageHeight = kMessageHeight);

/// The not-enough-coins pop-up: buttons "buy", "video" (only when asked for) and "ok".
struct CoinsPopup : MessagePopup {
    Button& buy;
    Button* video;
};
enum class Video { none, offered };
CoinsPopup coinsPopup(Object& parent, std::string name, Action ok, Action buy, Video video = Video::none);

ScrollView& scrollView(Object& parent, std::string name, Place place, Axis axis);

}  // namespace skyrend::ui
