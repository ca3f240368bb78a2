/*
 * Builds the two displays of a run's objectives: a list of rows with words, and a pill of dots
 * that can also carry a count. The functions create the parts and set the colours for each state,
 * while ObjectiveList and ObjectiveDots hold them for later updates. Rows and pills start hidden.
 * objectiveTally starts from the pill that objectiveDots makes and then changes its face and adds
 * the count.
 */
#include "scene/widgets/objective_widgets.h"

#include "scene/widgets/widgets.h"

namespace skyrend::ui {
namespace {

constexpr Color kDoneGreen = rgb(0x12BF54);
constexpr float kTickSize = 20;
constexpr float kDotSize = 10;
constexpr float kDotsHeight = 20;

// A radius of half the tick's size turns its square into a circle, with a faint fill of the edge's
// own colour.
Themed<Face> ring(const Themed<Color>& color) {
    const auto painted = [](Color edge) {
        return Face{.fill = edge.withAlpha(0.12F), .radius = kTickSize / 2, .edge = edge, .outline = 2};
    };
    return {painted(color.light), painted(color.dark)};
}

/// A well whose light look is washed with the colour of its words.
Themed<Face> wellFor(Color words) {
    constexpr float kWash = 0.05F;  // light enough for green and red words to read at 4.5 to 1
    Themed<Face> face = theme::well();
    face.light.fill = blend(face.light.fill, words, kWash);
    return face;
}

// The row stretches to the list's width but gets no height or position here. Names carry the
// index, so row 0 holds "objective0".
ObjectiveList::Row buildRow(Object& list, std::size_t index) {
    const std::string number = std::to_string(index);
    Image& plate = panel(list, "objectiveRow" + number, {.stretch = {1, 0}}, theme::well());
    Object& row = plate.object();
    row.setActive(false);
    Image& tick = panel(row, "tick" + number, right(-20, 0, kTickSize, kTickSize));
    return {plate, icon(row, "clock", left(20, 0, 20, 20)),
            label(row, "objective" + number, inset(38, 1, 36, 1), {}, {.bold = true, .align = Align::left}),
            tick, icon(tick.object(), "check", fill(3)).object()};
}

}  // namespace

ObjectiveList& objectiveList(Object& parent, Place place) {
    auto& list = group(parent, "objectives", place).add<ObjectiveList>();
    // Used for both looks, so a finished tick is the same green by day and night.
    const Face tickDone{.fill = kDoneGreen, .ink = theme::kNavy, .radius = kTickSize / 2};
    list.plain = {theme::well(), theme::kText, ring(theme::kMutedText)};
    list.open = list.plain;
    list.missed = {wellFor(theme::kBadText.light), theme::kBadText, ring(theme::kBadText)};
    list.done = {wellFor(theme::kGoodText.light),
                 {theme::kGoodText.light, theme::kGoodText.dark},
                 {tickDone, tickDone}};
    for (std::size_t i = 0; i < list.rows.size(); ++i) list.rows[i] = buildRow(list.object(), i);
    return list;
}

ObjectiveDots& objectiveDots(Object& parent, Place place) {
    // The caller's height is overwritten, so the dots always fit the pill.
    place.size.y = kDotsHeight;
    Object& pill = panel(parent, "objectiveDots", place, theme::chip()).object();
    pill.setActive(false);
    auto& dots = pill.add<ObjectiveDots>();
    // Kept because the pill's width changes while its right end has to stay put.
    dots.rightEnd = place.position.x;
    dots.pendingColor = rgb(0xB4C4DE);
    dots.doneColor = rgb(0x3BE57C);
    // The dots start stacked at the centre. They are added without panel(), so no Look repaints
    // them and their colour is left to pendingColor and doneColor.
    for (auto& dot : dots.objImages) {
        dot = group(pill, "dot", centre(0, 0, kDotSize, kDotSize)).add<Image>(Face{.radius = kDotSize / 2});
    }
    return dots;
}

ObjectiveDots& objectiveTally(Object& parent, Place place) {
    constexpr float kTallyWidth = 30;
    ObjectiveDots& dots = objectiveDots(parent, place);
    // This is the image that objectiveDots gave the chip face; here it is bound to the well face
    // instead.
    Image& pill = *dots.object().get<Image>();
    Look::of(parent).bind(pill, theme::well());
    dots.pendingColor = rgb(0x98ACC8);  // still seen on the pale recess of the light look
    dots.tallyWidth = kTallyWidth;
    // The centre lies at 19 from the left, so the count spans 4 to 34 and keeps a margin of 4.
    dots.tally = label(dots.object(), "tally", left(kTallyWidth / 2 + 4, 0, kTallyWidth, 16), "",
                       {.size = theme::kSmallSize, .bold = true, .color = theme::kAccentText});
    return dots;
}

}  // namespace skyrend::ui
