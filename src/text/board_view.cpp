/*
 * Registers itself as the view that the platform services open, then fills its rows from the page
 * they hand over. Each row looks up its own board's best by id.
 */
#include "text/board_view.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "flow/sounds_manager.h"
#include "text/localization_manager.h"

namespace skyrend {

void BoardView::onCreate() {
    engine().services().views.showBoards = [view = Handle<BoardView>(this)](const auto& page) {
        view->open(page);
    };
}

void BoardView::open(const platform::BoardsPage& page) const {
    setActive(true);
    const Look& look = Look::of(object());
    playerName->text = page.playerName.empty() ? LocalizationManager::boardsGuestString : page.playerName;
    for (const Row& row : rows) {
        const std::optional<std::int64_t> best = page.bestOn(row.board);
        // A best of 0 is still a result and is shown as a figure; the dash stands for no entry.
        row.best->text = best ? counted(row.figure, *best) : "–";
        row.plate->face = look.face(row.board == page.chosenBoard ? kChosenRow : kRow);
    }
}

void BoardView::close() const {
    playButtonSound();
    setActive(false);
}

}  // namespace skyrend
