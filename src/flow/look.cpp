/*
 * Keeps one list of bindings for images and one for labels, each pairing an element with its light
 * and dark values. Binding stores the role and dresses the element at once. Enlisting copies that
 * role into the screen's lists and gives the binding a slot, from which the element is dressed
 * from then on. An element must therefore be bound before it is enlisted.
 */
#include "flow/look.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "flow/game_mode.h"
#include "flow/save_manager.h"

namespace skyrend {
namespace {

template <class T>
void put(std::vector<T>& list, int index, const T& value) {
    // Grows the list to reach the index and never shrinks it: index 5 in a list of two makes six
    // entries, with 2 to 4 holding default values.
    list.resize(std::max(list.size(), static_cast<std::size_t>(index) + 1));
    list[index] = value;
}

constexpr std::size_t kFewBindings = 64;

}  // namespace

// An element that is gone keeps its place until the list has doubled, which spreads the cost of dropping it.
template <class Element, class Value>
Look::Binding<Element, Value>& Look::Bindings<Element, Value>::put(Element& element,
                                                                   const Themed<Value>& role) {
    if (const auto place = places_.find(&element); place != places_.end()) {
        // Replaces the whole binding, slot included, so an element bound again must also be
        // enlisted again. This also covers a new element at the address of one that is gone.
        return list_[place->second] = {element, role, std::nullopt};
    }
    // The limit starts at 0, so the first call sweeps an empty list and raises it to 64.
    if (list_.size() >= dropAtSize_) dropTheGone();
    places_.emplace(&element, list_.size());
    return list_.emplace_back(Binding<Element, Value>{element, role, std::nullopt});
}

template <class Element, class Value>
Look::Binding<Element, Value>& Look::Bindings<Element, Value>::of(const Element& element) {
    const auto place = places_.find(&element);
    // The address may be that of an element now gone, so the handle must confirm that the entry
    // still belongs to this one.
    if (place == places_.end() || list_[place->second].element.get() != &element) {
        throw std::logic_error(element.object().name + " has no role in this look");
    }
    return list_[place->second];
}

template <class Element, class Value>
void Look::Bindings<Element, Value>::dropTheGone() {
    std::erase_if(list_, [](const auto& bound) { return !bound.element; });
    // Erasing shifts the later entries, so every stored position is worked out again.
    places_.clear();
    for (std::size_t i = 0; i < list_.size(); ++i) places_.emplace(list_[i].element.get(), i);
    // With 20 left the next sweep comes at 64, with 100 left at 200.
    dropAtSize_ = std::max(kFewBindings, 2 * list_.size());
}

Look& Look::of(const Object& object) {
    return *Handle<Look>{object.getInParents<Look>()};
}

bool Look::isDark() const {
    if (rule_ == Rule::alwaysDark || (rule_ == Rule::darkAtChristmasToo && isChristmas())) return true;
    return SaveManager::Instance && savedState().darkMode;
}

void Look::apply() {
    for (const auto& binding : images_.all()) dress(binding);
    for (const auto& binding : labels_.all()) dress(binding);
}

void Look::bind(Image& image, const Themed<Face>& role) {
    dress(images_.put(image, role));
}

void Look::bind(Label& label, const Themed<Color>& role) {
    dress(labels_.put(label, role));
}

void Look::define(Slot slot, const Themed<Face>& role) {
    put(darkModeOn, slot.dark, role.dark);
    put(darkModeOff, slot.light, role.light);
}

void Look::define(Slot slot, const Themed<Color>& role) {
    // Both looks share this list, so a slot with equal places keeps the light colour, which is
    // written last.
    put(textColors, slot.dark, role.dark);
    put(textColors, slot.light, role.light);
}

void Look::enlist(Slot slot, const Image& image) {
    auto& binding = images_.of(image);
    binding.slot = slot;
    define(slot, binding.role);
}

void Look::enlist(Slot slot, const Label& label) {
    auto& binding = labels_.of(label);
    binding.slot = slot;
    define(slot, binding.role);
}

void Look::dress(const Binding<Image, Face>& binding) const {
    if (binding.element) binding.element->face = binding.slot ? face(*binding.slot) : pick(binding.role);
}

void Look::dress(const Binding<Label, Color>& binding) const {
    if (binding.element) binding.element->color = binding.slot ? color(*binding.slot) : pick(binding.role);
}

}  // namespace skyrend
