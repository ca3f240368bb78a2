#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "server/board.h"

namespace skyrend::server {

class Database;

/// Finds an entry's place by binary search. SQLite would count every row above it, which takes
/// milliseconds on a long list, so the order of this week's lists is mirrored in memory.
class PlaceIndex {
public:
    explicit PlaceIndex(Database& database) : database_(database) {}

    int placeOf(const List& list, const Entry& entry);
    /// Follows a committed change of the list.
    void replace(const List& list, const std::optional<Entry>& before, const Entry& after);

private:
    /// The negated score and the id, which sort the best first and, among equals, the earliest.
    using Key = std::pair<int, std::int64_t>;
    using Order = std::vector<Key>;

    static Order::const_iterator position(const Order& order, const Entry& entry);
    void forgetIfStale(std::int64_t week);
    Order load(const List& list);

    Database& database_;
    std::map<List, Order> orders_;
    std::int64_t week_ = 0;
    std::int64_t outsideVersion_ = 0;
};

}  // namespace skyrend::server
