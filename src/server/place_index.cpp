/*
 * Mirrors score lists as sorted vectors, loaded from the database when a place is first asked for.
 * placeOf drops all of them when the week or the database's outside version changes, while replace
 * carries a single change into a list that is already loaded.
 */
#include "server/place_index.h"

#include <algorithm>

#include "server/database.h"

namespace skyrend::server {

int PlaceIndex::placeOf(const List& list, const Entry& entry) {
    forgetIfStale(list.week);
    if (!orders_.contains(list)) orders_.emplace(list, load(list));
    const Order& order = orders_.at(list);
    // With the keys (-90, 4), (-70, 2) and (-70, 9), score 70 with id 9 has two keys before it and
    // so gets place 3.
    return static_cast<int>(position(order, entry) - order.begin()) + 1;
}

void PlaceIndex::replace(const List& list, const std::optional<Entry>& before, const Entry& after) {
    const auto found = orders_.find(list);
    // A list that is not mirrored needs no update, since load will read the committed rows.
    if (found == orders_.end()) return;
    Order& order = found->second;
    if (before) {
        const auto old = position(order, *before);
        // The search gives the first key not below the wanted one, which may be another entry's,
        // hence the id check.
        if (old != order.end() && old->second == before->id) order.erase(old);
    }
    // Searched anew after the erase, which shifts the later keys and invalidates iterators to
    // them.
    order.insert(position(order, after), {-after.score, after.id});
}

PlaceIndex::Order::const_iterator PlaceIndex::position(const Order& order, const Entry& entry) {
    return std::lower_bound(order.begin(), order.end(), Key{-entry.score, entry.id});
}

void PlaceIndex::forgetIfStale(std::int64_t week) {
    const std::int64_t version = database_.outsideVersion();
    if (week != week_ || version != outsideVersion_) orders_.clear();
    week_ = week;
    outsideVersion_ = version;
}

PlaceIndex::Order PlaceIndex::load(const List& list) {
    Query rows =
        list.isNational()
            ? database_.query(
                  "SELECT score, id FROM scores WHERE board = ? AND week = ? AND country = ? "
                  "ORDER BY score DESC, id",
                  list.board, list.week, list.country)
            : database_.query(
                  "SELECT score, id FROM scores WHERE board = ? AND week = ? ORDER BY score DESC, id",
                  list.board, list.week);
    Order order;
    while (rows.next()) {
        const int score = rows.read<int>();
        order.emplace_back(-score, rows.read<std::int64_t>());
    }
    return order;
}

}  // namespace skyrend::server
