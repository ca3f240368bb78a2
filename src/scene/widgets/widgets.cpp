/*
 * Provides the building blocks from which the screens are put together. group() creates and places
 * an object; panel(), label() and picture() add a component to such an object, and button(),
 * icon() and the rest combine these. Colours that differ between the looks are bound to the
 * nearest Look above the parent, so a screen's Look must be there before its parts are built.
 * Buttons name their parts "caption" and "icon", and captionOf() and iconOf() find them again by
 * these names.
 */
#include "scene/widgets/widgets.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/effects/animator.h"
#include "engine/engine.h"
#include "engine/ui/text_layout.h"
#include "playfield/constant_rotation.h"

namespace skyrend::ui {
namespace {

constexpr float kButtonPadding = 8;
constexpr float kGlyphSize = 22;

void addCaption(Object& button, const ButtonStyle& style, Vec2 size) {
    // The lip is the same in both looks of the theme's button faces, so the light one serves for
    // both.
    const float lip = style.face.light.lip;
    // Beside a glyph the words start at 22 + 2 * 8 = 38, otherwise at 8.
    const float left = style.icon.empty() ? kButtonPadding : kGlyphSize + 2 * kButtonPadding;
    const float textSize = size.y >= 52 ? theme::kHeadingSize : theme::kBodySize;
    // A wide button keeps its words in the middle; a narrow one needs all the room beside its glyph.
    const float right = size.x >= 176 ? left : kButtonPadding;
    // The lip is added to the lower margin alone, which lifts the words by half of it, as addGlyph
    // does with the glyph.
    label(button, "caption", inset(left, 2, right, 2 + lip), style.text, {.size = textSize, .bold = true});
}

void addGlyph(Object& button, const ButtonStyle& style, Vec2 size) {
    const float lift = style.face.light.lip / 2;
    // A glyph without words grows with the shorter side: a button of 64 by 56 gets round(30.24) =
    // 30.
    const float alone = std::round(std::min(size.x, size.y) * 0.54F);
    // The glyph's centre lies 27 from the left on a wide button and 21 on a narrow one, so it ends
    // at 38 or 32, never beyond the start of the words.
    const float indent = kGlyphSize / 2 + kButtonPadding * (size.x >= 176 ? 2 : 1.25F);
    const Place place =
        style.text.empty() ? centre(0, lift, alone, alone) : left(indent, lift, kGlyphSize, kGlyphSize);
    // A name with a slash is a full picture name and keeps its own colours. A plain name is a
    // glyph from "icons/", drawn in the button's ink.
    if (style.icon.find('/') == std::string::npos) {
        icon(button, style.icon, place);
    } else {
        picture(button, "icon", place, style.icon);
    }
}

// Searches the direct children alone. The part must exist: a button made without text has no
// "caption", and one made without an icon has no "icon".
template <class Part>
Part& partOf(const Button& button, std::string_view name) {
    const auto& children = button.object().children();
    const auto found =
        std::ranges::find_if(children, [name](const auto& child) { return child->name == name; });
    return *Handle<Part>{found == children.end() ? nullptr : (*found)->template get<Part>()};
}

}  // namespace

Object& screen(Object& parent, std::string name, Look::Rule rule) {
    Object& root = group(parent, std::move(name));
    root.setActive(false);
    // Added before any child, so that panel() and label() find it when they look upwards.
    root.add<Look>(rule);
    return root;
}

Image& backdrop(Object& parent, const Themed<Face>& face) {
    Image& cover = panel(parent, "backdrop", fill(), face);
    // Makes the whole area a target, so that touches land here and not on what lies below.
    cover.object().add<PointerTarget>();
    return cover;
}

Object& group(Object& parent, std::string name, Place place) {
    Object& object = parent.addChild(std::move(name));
    object.anchor = place.anchor;
    object.position = place.position;
    object.size = place.size;
    object.stretch = place.stretch;
    return object;
}

Image& panel(Object& parent, std::string name, Place place, const Themed<Face>& face) {
    auto& image = group(parent, std::move(name), place).add<Image>(face.light);
    // Without a Look above, the image simply keeps the light face.
    if (auto* look = parent.getInParents<Look>()) look->bind(image, face);
    return image;
}

Image& picture(Object& parent, std::string name, Place place, std::string picture) {
    return group(parent, std::move(name), place).add<Image>(Face{.picture = std::move(picture)});
}

Image& icon(Object& parent, const std::string& glyph, Place place, std::optional<Themed<Color>> color) {
    // A colour of its own is bound to the Look through panel(); without one the glyph takes the
    // ink of the face it lies on.
    if (color) return panel(parent, "icon", place, theme::picture("icons/" + glyph, *color));
    Image& image = picture(parent, "icon", place, "icons/" + glyph);
    image.takesInk = true;
    return image;
}

Image& spinner(Object& parent, std::string name, Place place) {
    Image& ring = icon(parent, "spinner", place);
    // icon() names its object "icon", so the wanted name is set afterwards.
    ring.object().name = std::move(name);
    ring.object().add<Rotator>(6.0F);
    return ring;
}

void rays(Object& parent, Place place, const Themed<Color>& tint, float secondsPerTurn) {
    playOnShow(panel(parent, "rays", place, theme::picture("art/rays", tint)).object(),
               animations::spin(secondsPerTurn));
}

Label& label(Object& parent, std::string name, Place place, std::string text, const TextStyle& style) {
    auto& label = group(parent, std::move(name), place).add<Label>();
    label.text = std::move(text);
    label.size = style.size;
    label.bold = style.bold;
    label.align = style.align;
    // The outline stays even when style.color replaces the white below, so coloured words over the
    // sky remain outlined.
    if (style.onSky) {
        label.color = kWhite;
        label.outline = theme::kNavy;
    }
    if (style.color) {
        label.color = style.color->light;
        if (auto* look = parent.getInParents<Look>()) look->bind(label, *style.color);
    }
    return label;
}

// Measures in whole pixels, as the text is laid out, and converts back. At a density of 3 a size
// of 14 becomes 42 pixels, and a widest line of 150 pixels returns 50. Text without lines gives 0.
float wordsWidth(const Engine& engine, const Label& label) {
    const float density = engine.pixelsPerInterfaceUnit();
    const auto pixels = [density](float units) { return static_cast<int>(std::lround(units * density)); };
    const TextLayout words = TextLayout::make(
        {label.text, label.object().rectSize() * density, pixels(label.size),
         pixels(std::min(label.minSize, label.size)), label.bold, false, label.align == Align::centre},
        engine.services().fonts);
    int widest = 0;
    for (const TextLayout::Line& line : words.lines) widest = std::max(widest, line.width);
    return static_cast<float>(widest) / density;
}

Label& outsideText(Object& parent, std::string name, Place place, const TextStyle& style) {
    constexpr float kMostShrinking = 3;
    Label& text = label(parent, std::move(name), place, {}, style);
    text.mayBeCut = true;
    // Text of size 14 shrinks to 11 at the least, or stops sooner if the label's own minimum is
    // higher; after that it may be cut.
    text.minSize = std::max(text.minSize, style.size - kMostShrinking);
    return text;
}

Button& button(Object& parent, std::string name, Place place, const ButtonStyle& style, Action action) {
    Object& object = panel(parent, std::move(name), place, style.face).object();
    // Read from the placed object, not from place.size, so stretched buttons are measured
    // correctly too.
    const Vec2 size = object.rectSize();
    if (!style.icon.empty()) addGlyph(object, style, size);
    if (!style.text.empty()) addCaption(object, style, size);

    auto& button = object.add<Button>();
    button.onClick = std::move(action);
    // Widens the touch area by half of what the shorter side lacks at each edge. If kTouchSize
    // were 48, a button 28 wide would reach 10 further; one that is large enough gets 0.
    button.reach = std::max(0.0F, (kTouchSize - std::min(size.x, size.y)) / 2);
    return button;
}

Label& captionOf(const Button& button) {
    return partOf<Label>(button, "caption");
}

Image& iconOf(const Button& button) {
    return partOf<Image>(button, "icon");
}

// Two passes are needed, as the smallest size shown must be known before any caption changes.
// Sizes are only ever lowered, and every button in the row needs a caption.
void oneCaptionSize(std::initializer_list<const Button*> row) {
    float smallest = std::numeric_limits<float>::max();
    for (const Button* button : row) smallest = std::min(smallest, captionOf(*button).shownSize());
    for (const Button* button : row) {
        Label& caption = captionOf(*button);
        caption.size = std::min(caption.size, smallest);
    }
}

ScrollView& scrollView(Object& parent, std::string name, Place place, Axis axis) {
    Object& view = group(parent, std::move(name), place);
    // The content fills the view across the scroll direction. Along it the stretch is 0, so its
    // length doesn't follow the view's.
    const Vec2 across = axis == Axis::horizontal ? Vec2{0, 1} : Vec2{1, 0};
    return view.add<ScrollView>(axis, group(view, "content", {.stretch = across}));
}

}  // namespace skyrend::ui
