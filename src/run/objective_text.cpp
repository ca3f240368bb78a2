/*
 * Turns an objective into the words and the glyph name that the screens show. Each kind has one
 * entry of localized texts, and describe joins its verb, the counted things and, where the wording
 * asks for it, the progress in brackets. The wording decides between singular and plural and
 * whether progress appears. Texts are looked up on each call, so nothing here holds on to an
 * earlier one.
 */
#include "run/objective_text.h"

#include <fmt/format.h>

#include <array>

#include "text/localization_manager.h"

namespace skyrend {
namespace {

using Texts = LocalizationManager;

/// The texts and the glyph of one kind.
struct Words {
    // These refer to the strings of LocalizationManager and copy nothing, so a Words can be built
    // for each call and thrown away.
    const std::string& verb;
    const std::string& things;
    const std::string& shortName;
    const std::string& completed;
    const char* glyph;
};

Words wordsFor(ObjectiveKind kind) {
    // The entries must stand in the order of ObjectiveKind, which is the index used below. Some
    // kinds share a verb: flares and missiles use one, power-ups and coins another.
    const std::array<Words, kObjectiveKinds> words{{
        {Texts::PreGameObjective1TextString1, Texts::PreGameObjective1TextString2, Texts::timeString,
         Texts::InGameObjective1TextString, "clock"},
        {Texts::PreGameObjective2Text1String1, Texts::PreGameObjective2Text1String2, Texts::powerupsString,
         Texts::InGameObjective2Text1String, "powerup"},
        {Texts::PreGameObjective3TextString1, Texts::PreGameObjective3TextString2, Texts::flaresHitString,
         Texts::InGameObjective3TextString, "flare"},
        {Texts::PreGameObjective3TextString1, Texts::PreGameObjective4TextString, Texts::missilesString,
         Texts::InGameObjective4TextString, "missile"},
        {Texts::PreGameObjective2Text1String1, Texts::PreGameObjective5TextString, Texts::coinsString,
         Texts::InGameObjective5TextString, "coin"},
    }};
    return words.at(indexOf(kind));
}

const std::string& thingsOf(const Objective& objective, Wording wording) {
    const bool ofEvents = wording == Wording::eventResult || wording == Wording::eventLadder;
    // Japanese has its own text for the survival time, except in the event wordings.
    if (objective.kind == ObjectiveKind::survivalTime && !ofEvents &&
        Texts::language == platform::Language::japanese) {
        return Texts::PreGameObjective1TextString2JP;
    }
    // Outside events a goal of 1 is singular. In an event result the done flag decides instead,
    // and the event ladder is always plural. Only power-ups have a singular text.
    const bool singular = ofEvents ? wording == Wording::eventResult && objective.done : objective.goal == 1;
    if (objective.kind == ObjectiveKind::powerUpsCollection && singular) {
        return Texts::PreGameObjective2Text2String3;
    }
    // The Words is a temporary, but its member refers to a string of LocalizationManager, so the
    // returned reference stays valid.
    return wordsFor(objective.kind).things;
}

bool showsProgress(const Objective& objective, Wording wording) {
    if (wording == Wording::goal || wording == Wording::eventLadder) return false;
    // A met objective drops its progress, since it would only repeat the goal. The event result
    // keeps it for survival time, where the player may have lasted longer than asked.
    return !objective.done ||
           (wording == Wording::eventResult && objective.kind == ObjectiveKind::survivalTime);
}

std::string progressOf(const Objective& objective) {
    if (objective.kind == ObjectiveKind::survivalTime) {
        // Time tells only what was reached, without the goal; the other kinds tell both, as in
        // 3/10.
        return Texts::bracketed(counted(Texts::PreGameObjective1TextString2, objective.progress));
    }
    const bool collected = objective.kind == ObjectiveKind::powerUpsCollection ||
                           objective.kind == ObjectiveKind::coinCollection;
    // Power-ups and coins get one more word after the figures; flares and missiles get none.
    return Texts::bracketed(fmt::format("{}/{}{}", objective.progress, objective.goal,
                                        collected ? Texts::PreGameObjective2Text2String4 : ""));
}

}  // namespace

std::string levelCaption(int level) {
    return fillIn(Texts::MainMenuLevelTextString, {std::to_string(level)});
}

std::string describe(const Objective& objective, Wording wording) {
    // The number and its things are joined first, and the result is then filled into the verb's
    // text.
    const std::string goal =
        fillIn(wordsFor(objective.kind).verb, {counted(thingsOf(objective, wording), objective.goal)});
    return showsProgress(objective, wording) ? goal + progressOf(objective) : goal;
}

const std::string& completionMessage(const Objective& objective) {
    // One power-up has a message of its own; other kinds use the same message for a goal of 1 as
    // for more.
    const bool onePowerUp = objective.kind == ObjectiveKind::powerUpsCollection && objective.goal == 1;
    return onePowerUp ? Texts::InGameObjective2Text2String : wordsFor(objective.kind).completed;
}

const std::string& shortName(ObjectiveKind kind) {
    return wordsFor(kind).shortName;
}

// Returns a std::string and not the bare pointer, so that callers can write "icons/" +
// glyphOf(kind).
std::string glyphOf(ObjectiveKind kind) {
    return wordsFor(kind).glyph;
}

}  // namespace skyrend
