/*
 * Reads plane parts and attachment layouts from data entries, and fails on an unknown layout key
 * so that a misspelt one does not pass unnoticed as a default.
 */
#include "playfield/plane_layout.h"

#include "engine/data/data_values.h"

namespace skyrend {

// Unlike a layout, a part asks for all four of its entries. An empty "at" list gives a part
// without places.
PlanePart PlanePart::read(const DataNode& entry) {
    PlanePart part{entry["picture"].text(), entry["size"].number(), entry["spin"].number(), {}};
    for (const DataNode& place : entry["at"].items()) part.at.push_back(readVec2(place));
    return part;
}

PlaneLayout PlaneLayout::read(const DataNode& entry) {
    PlaneLayout layout;
    // Walks the keys that are present instead of asking for each in turn, so a missing key leaves
    // its field untouched.
    for (const auto& [key, value] : entry.entries()) {
        if (key == "shown") {
            for (const DataNode& name : value.items()) layout.shown.push_back(name.text());
        } else if (key == "shownZ") {
            layout.shownZ = value.number();
        } else if (key == "trails") {
            layout.trails = readVec2(value);
        } else if (key == "beams") {
            layout.beams = readVec2(value);
        } else if (key == "exhausts") {
            layout.exhausts = readVec2(value);
        } else if (key == "holders") {
            layout.holders = value.number();
        } else if (key == "trailColor") {
            layout.trailColor = readColor(value);
        } else {
            value.fail("a layout has no such entry");
        }
    }
    return layout;
}

}  // namespace skyrend
