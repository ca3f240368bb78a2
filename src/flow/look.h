#pragma once

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/face.h"

namespace skyrend {

class Image;
class Label;

/// A value for each of the two looks.
template <class T>
struct Themed {
    T light;
    T dark;
};

/// An element's place in a screen's look lists, which may differ between the looks.
struct Slot {
    constexpr explicit Slot(int both) : dark(both), light(both) {}
    constexpr Slot(int dark, int light) : dark(dark), light(light) {}

    int dark;
    int light;
};

/// Dresses one screen in the light or the dark look, each time it is shown and before its other components.
///
/// The widget builders bind every element to a role of the theme. Elements that have a place in the
/// screen's look lists are enlisted there and take their face or colour from the lists.
class Look : public Component {
public:
    enum class Rule { bySetting, darkAtChristmasToo, alwaysDark };

    explicit Look(Rule rule) : rule_(rule) {}

    /// The look of the screen that holds the object.
    static Look& of(const Object& object);

    std::vector<Face> darkModeOn, darkModeOff;
    std::vector<Color> textColors;

    bool isDark() const;
    void apply();

    template <class T>
    const T& pick(const Themed<T>& value) const {
        return isDark() ? value.dark : value.light;
    }
    /// From a list of a screen's own, such as the colours of its objectives.
    template <class T>
    const T& pick(const std::vector<T>& list, Slot slot) const {
        return list.at(isDark() ? slot.dark : slot.light);
    }
    const Face& face(Slot slot) const { return pick(isDark() ? darkModeOn : darkModeOff, slot); }
    Color color(Slot slot) const { return pick(textColors, slot); }

    /// Gives an element a role, in place of any it had, and dresses it at once.
    void bind(Image& image, const Themed<Face>& role);
    void bind(Label& label, const Themed<Color>& role);

    /// Fills a place in the lists, for a face or colour that the screen puts on by itself.
    void define(Slot slot, const Themed<Face>& role);
    void define(Slot slot, const Themed<Color>& role);
    /// Enters the role of a bound element in the lists.
    void enlist(Slot slot, const Image& image);
    void enlist(Slot slot, const Label& label);

private:
    template <class Element, class Value>
    struct Binding {
        Handle<Element> element;
        Themed<Value> role;
        std::optional<Slot> slot;
    };

    /// The bindings of one kind of element, found by element. A list of a thousand rows binds in a
    /// thousand steps.
    template <class Element, class Value>
    class Bindings {
    public:
        Binding<Element, Value>& put(Element& element, const Themed<Value>& role);
        /// Throws if the element has no role.
        Binding<Element, Value>& of(const Element& element);
        const std::vector<Binding<Element, Value>>& all() const { return list_; }

    private:
        void dropTheGone();

        std::vector<Binding<Element, Value>> list_;
        std::unordered_map<const Element*, std::size_t> places_;
        std::size_t dropAtSize_ = 0;
    };

    void onShow() override { apply(); }

    void dress(const Binding<Image, Face>& binding) const;
    void dress(const Binding<Label, Color>& binding) const;

    Rule rule_;
    Bindings<Image, Face> images_;
    Bindings<Label, Color> labels_;
};

}  // namespace skyrend
