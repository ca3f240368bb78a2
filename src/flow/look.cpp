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
    list.resize(std::max(list.size(), static_cast<std::size_t>(index) + 1));
    list[index] = value;
}

/// Drops the element's binding, and those of the rows and other elements that are gone.
template <class Bindings, class Element>
void unbind(Bindings& bindings, const Element& element) {
    std::erase_if(bindings,
                  [&](const auto& bound) { return !bound.element || bound.element.get() == &element; });
}

template <class Bindings, class Element>
auto& bindingOf(Bindings& bindings, const Element& element) {
    const auto found =
        std::ranges::find(bindings, &element, [](const auto& bound) { return bound.element.get(); });
    if (found == bindings.end()) throw std::logic_error(element.object().name + " has no role in this look");
    return *found;
}

}  // namespace

Look& Look::of(const Object& object) {
    return *Handle<Look>{object.getInParents<Look>()};
}

bool Look::isDark() const {
    if (rule_ == Rule::alwaysDark || (rule_ == Rule::darkAtChristmasToo && isChristmas())) return true;
    return SaveManager::Instance && savedState().darkMode;
}

void Look::apply() {
    for (const auto& binding : images_) dress(binding);
    for (const auto& binding : labels_) dress(binding);
}

void Look::bind(Image& image, const Themed<Face>& role) {
    unbind(images_, image);
    images_.push_back({image, role, std::nullopt});
    dress(images_.back());
}

void Look::bind(Label& label, const Themed<Color>& role) {
    unbind(labels_, label);
    labels_.push_back({label, role, std::nullopt});
    dress(labels_.back());
}

void Look::define(Slot slot, const Themed<Face>& role) {
    put(darkModeOn, slot.dark, role.dark);
    put(darkModeOff, slot.light, role.light);
}

void Look::define(Slot slot, const Themed<Color>& role) {
    put(textColors, slot.dark, role.dark);
    put(textColors, slot.light, role.light);
}

void Look::enlist(Slot slot, const Image& image) {
    auto& binding = bindingOf(images_, image);
    binding.slot = slot;
    define(slot, binding.role);
}

void Look::enlist(Slot slot, const Label& label) {
    auto& binding = bindingOf(labels_, label);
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
