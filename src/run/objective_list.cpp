/*
 * Fits up to five objective rows into the list's height and paints each by its state. show shares
 * out the height that the list already has, while showFitted sets that height first and then calls
 * show.
 */
#include "run/objective_list.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace skyrend {
namespace {

constexpr float kRoomyPitch = 52;
constexpr float kGap = 4;

}  // namespace

void ObjectiveList::show(const Objectives& objectives, Wording wording) const {
    const auto count = static_cast<float>(objectives.size());
    // Rows shrink when they would not fit: five rows in a height of 200 get floor(204 / 5) = 40
    // each, gap included. The lower bound of 1 avoids dividing by zero for an empty list.
    const float pitch =
        std::min(kRoomyPitch, std::floor((object().rectSize().y + kGap) / std::max(count, 1.0F)));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Object& row = rows[i].plate->object();
        row.setActive(i < objectives.size());
        // Rows beyond the list stop here, before objectives[i] would be read past its end.
        if (!row.isActive()) continue;
        row.size.y = pitch - kGap;
        // The first row gets the highest position: three rows at a pitch of 52 sit at 52, 0 and
        // -52.
        row.position.y = pitch * ((count - 1) / 2 - static_cast<float>(i));
        fill(rows[i], objectives[i], wording);
    }
}

void ObjectiveList::showFitted(const Objectives& objectives, Wording wording, float tallest) const {
    // The last row needs no gap: three rows take 52 * 3 - 4 = 152, from which show gets back the
    // full pitch of 52.
    object().size.y = std::min(tallest, kRoomyPitch * static_cast<float>(objectives.size()) - kGap);
    setActive(!objectives.empty());
    show(objectives, wording);
}

void ObjectiveList::fill(const Row& row, const Objective& objective, Wording wording) const {
    const bool tellsProgress = wording == Wording::progress || wording == Wording::eventResult;
    const RowStyle& notMet = listsALoss ? missed : open;
    const RowStyle& byProgress = objective.done ? done : notMet;
    // Wordings that tell no progress use the plain style even for a met objective, though its
    // check mark still shows.
    const RowStyle& style = tellsProgress ? byProgress : plain;
    Look& look = Look::of(object());
    look.bind(*row.plate, style.plate);
    look.bind(*row.text, style.text);
    look.bind(*row.tick, style.tick);
    row.glyph->face.picture = "icons/" + glyphOf(objective.kind);
    row.text->text = describe(objective, wording);
    row.checkMark->setActive(objective.done);
}

}  // namespace skyrend
