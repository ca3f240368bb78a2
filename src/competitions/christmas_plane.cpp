/*
 * Reads the planes from the "christmas" list in file order, so an entry's place becomes its plane
 * id, and rejects a list that does not hold three.
 */
#include "competitions/christmas_plane.h"

#include "engine/data/data_file.h"

namespace skyrend {

std::vector<ChristmasPlane> ChristmasPlane::readAll(const DataNode& file) {
    const DataNode list = file["christmas"];
    if (list.size() != kCount) list.fail("expected three planes");
    std::vector<ChristmasPlane> planes;
    for (const DataNode& entry : list.items()) {
        planes.push_back({PlaneStats::read(entry), PlaneLayout::read(entry["layout"])});
    }
    return planes;
}

}  // namespace skyrend
