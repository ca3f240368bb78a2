#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "flow/look.h"
#include "platform/service_views.h"

namespace skyrend {

class Image;
class Label;

/// The games service's view: the player's best on every board, with the board asked for singled out.
class BoardView : public Component {
public:
    static constexpr Slot kRow{0};
    static constexpr Slot kChosenRow{1};

    struct Row {
        std::string board;
        std::string figure = "{0}";  ///< how the best is shown, with it at "{0}"
        Handle<Image> plate;
        Handle<Label> best;
    };

    Handle<Label> playerName;
    std::vector<Row> rows;

    void close() const;

private:
    void onCreate() override;

    void open(const platform::BoardsPage& page) const;
};

}  // namespace skyrend
