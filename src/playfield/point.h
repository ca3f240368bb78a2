#pragma once

#include "engine/core/component.h"

namespace skyrend {

/// A coin on the field. Whether it is collected or lost, it asks for the next one.
class Point : public Component {
public:
    void PickUp();
    void DeleteItem();

private:
    void onContact(Object& other) override;
};

}  // namespace skyrend
