/*
 * Moves the bodies, finds which colliders overlap and reports each new contact to both objects. A
 * step compares the pairs it finds with those of the step before, so a lasting overlap is reported
 * once. Bodies and colliders are held by handles that may go empty: step() skips those, and
 * placeObjects() drops them.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace skyrend {

void Physics::add(Body& body) {
    bodies_.emplace_back(body);
}

void Physics::add(Collider& collider) {
    colliders_.emplace_back(collider);
}

// Called when a collider is hidden, so that one shown again reports even what it was touching
// before.
void Physics::forgetContactsOf(const Collider& collider) {
    std::erase_if(contacts_, [&](const Contact& contact) {
        return contact.first.get() == &collider || contact.second.get() == &collider;
    });
}

void Physics::step() {
    for (const auto& body : bodies_) {
        if (body && body->isLive()) body->advance();
    }
    // Must follow every advance(), since shapes are placed where each body's newest step began.
    placeShapes();

    // Plain pointers, since both sides must hear of a contact that destroys one. Nothing is freed meanwhile.
    std::vector<std::pair<Collider*, Collider*>> begun;
    std::vector<Contact> found = findContacts();
    for (const Contact& contact : found) {
        if (!isOngoing(contact)) begun.emplace_back(contact.first.get(), contact.second.get());
    }
    // Stored before anyone is told, because a report may hide a collider, and forgetContactsOf()
    // must then find the new contacts.
    contacts_ = std::move(found);

    for (const auto& [first, second] : begun) {
        // An earlier report may have switched either one off. Once a pair passes, both sides are
        // told, even if the first report destroys one.
        if (!first->isLive() || !second->isLive()) continue;
        Scene::contact(first->object(), second->object());
        Scene::contact(second->object(), first->object());
    }
}

void Physics::placeObjects(float shareOfStep) {
    const auto isGone = [](const auto& handle) { return !handle; };
    // Empty handles must go first, since the loop below uses each one without a test.
    std::erase_if(bodies_, isGone);
    std::erase_if(colliders_, isGone);
    for (const auto& body : bodies_) {
        if (body->isLive()) body->placeObject(shareOfStep);
    }
}

void Physics::placeShapes() {
    placed_.clear();
    for (const auto& collider : colliders_) {
        if (!collider || !collider->isOn()) continue;
        const Shape shape = collider->shape();
        placed_.push_back({collider.get(), shape, shape.bounds()});
    }
    // findContacts() relies on this order. Shapes with equal left edges stay in the order of
    // creation, which keeps the order of reports repeatable.
    std::ranges::stable_sort(placed_, {}, [](const Placed& placed) { return placed.bounds.min.x; });
}

// Each shape need only be tried against those that start before it ends.
std::vector<Physics::Contact> Physics::findContacts() const {
    std::vector<Contact> found;
    for (auto left = placed_.begin(); left != placed_.end(); ++left) {
        // If left spans 0 to 2, a shape starting at 1 is tried and one starting at 3 ends the
        // loop, since the rest start no earlier.
        for (auto right = left + 1; right != placed_.end() && right->bounds.min.x <= left->bounds.max.x;
             ++right) {
            if (left->bounds.overlaps(right->bounds) && left->collider->canMeet(*right->collider) &&
                left->shape.overlaps(right->shape)) {
                found.emplace_back(*left->collider, *right->collider);
            }
        }
    }
    return found;
}

bool Physics::isOngoing(const Contact& contact) const {
    // A pair is listed with its leftmost shape first, so two that swap sides while touching appear
    // in the opposite order.
    const Contact mirrored{contact.second, contact.first};
    return std::ranges::any_of(contacts_,
                               [&](const Contact& old) { return old == contact || old == mirrored; });
}

}  // namespace skyrend
