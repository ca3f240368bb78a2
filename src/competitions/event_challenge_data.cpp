/*
 * Fills one ladder row from its slot in the save record and marks it as done, current or ahead.
 */
#include "competitions/event_challenge_data.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "run/objective_text.h"

namespace skyrend {
namespace {

constexpr float kAheadOpacity = 0.55F;

}  // namespace

void EventChallengeData::show(std::size_t slot, Stage stage) const {
    challengeNumber->text = std::to_string(slot + 1);
    tick->setActive(stage == Stage::done);
    arrow->setActive(stage == Stage::current);
    lock->setActive(stage == Stage::ahead);
    kindImg->setActive(stage != Stage::ahead);
    challengeText->setActive(stage != Stage::ahead);
    // Opacity and face are set here but never set back, so a row should be shown once, when new;
    // EventPregame::buildLadder adds fresh rows for each build.
    if (stage == Stage::ahead) object().opacity = kAheadOpacity;
    if (stage == Stage::current) Look::of(object()).bind(*challengeBG, currentFace);

    if (const auto challenge = challengeObjective(slot)) {
        challengeText->text = describe(*challenge, Wording::eventLadder);
        kindImg->face.picture = "icons/" + glyphOf(challenge->kind);
    }
}

}  // namespace skyrend
