/*
 * Lays text out in pixels for its box and draws it run by run, over an outline if one is set.
 * Measuring and drawing share one cached layout, which is remade only when the request built from
 * the current fields differs from the last. The line drawing reads that cache directly, so the
 * layout must be brought up to date first, as the draw does when it asks for the font size.
 */
#include "engine/ui/label.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/draw/painter.h"
#include "engine/engine.h"

namespace skyrend {
namespace {

constexpr float kMiddleAboveBaseline = 0.37F;  // of capitals and ideographs, in font sizes
constexpr float kOutlineWidth = 0.07F;
constexpr int kOutlineCopies = 8;

// Measured from the middle of the box: a line of 40 in a box of 100 starts at -50, -20 or 10 for
// left, centre and right.
float startOf(Align align, float boxWidth, float lineWidth) {
    switch (align) {
        case Align::left: return -boxWidth / 2;
        case Align::right: return boxWidth / 2 - lineWidth;
        case Align::centre: break;
    }
    return -lineWidth / 2;
}

}  // namespace

bool Label::fits() {
    return layout().fits;
}

float Label::shownSize() {
    return static_cast<float>(layout().style.pixelSize) / engine().pixelsPerInterfaceUnit();
}

void Label::setCuttingBefore(std::string_view words, std::string_view kept) {
    text = std::string(words) + std::string(kept);
    if (fits()) return;
    std::vector<std::size_t> ends;  // of each character of `words`
    for (std::size_t at = 1; at <= words.size(); ++at) {
        // A byte whose top bits are 10 continues a UTF-8 character, so no cut falls inside one:
        // "éa" has its ends at 2 and 3.
        if (at == words.size() || (static_cast<unsigned char>(words[at]) & 0xC0U) != 0x80U)
            ends.push_back(at);
    }
    const auto shortened = [&](std::size_t characters) {
        return std::string(words.substr(0, characters == 0 ? 0 : ends[characters - 1])) + "…" +
               std::string(kept);
    };
    std::size_t fitting = 0;  // characters that are known to fit, with the ellipsis and `kept`
    std::size_t tooMany = ends.size();
    // Halves the range each time: of 8 characters it tries 4, then 6 if they fit or 2 if not. All
    // 8 need no try, since the text was too long even without the ellipsis.
    while (tooMany - fitting > 1) {
        const std::size_t middle = (fitting + tooMany) / 2;
        text = shortened(middle);
        (fits() ? fitting : tooMany) = middle;
    }
    // Set again because the last try may have been one that did not fit. If no cut fitted, or
    // `words` is empty, this leaves the ellipsis and `kept` alone.
    text = shortened(fitting);
}

Rect Label::textArea() {
    // Must come first, as it also refreshes `laidOut_`, whose box is read below.
    const TextLayout& laid = layout();
    float width = 0;
    for (const TextLayout::Line& line : laid.lines) width = std::max(width, static_cast<float>(line.width));
    const float start = startOf(align, laidOut_.box.x, width);
    const float height = laid.height();
    const float density = engine().pixelsPerInterfaceUnit();
    return {Vec2{start, -height / 2} / density, Vec2{start + width, height / 2} / density};
}

const TextLayout& Label::layout() {
    const float density = engine().pixelsPerInterfaceUnit();
    const auto pixels = [density](float units) {
        return std::max(static_cast<int>(std::lround(units * density)), 1);
    };
    TextLayout::Request request{.text = text,
                                .box = object().rectSize() * density,
                                .largestSize = pixels(size),
                                .smallestSize = pixels(std::min(minSize, size)),
                                .bold = bold,
                                .hasTags = hasTags,
                                .balanced = align == Align::centre};
    if (request != laidOut_) {
        layout_ = TextLayout::make(request, engine().services().fonts);
        laidOut_ = std::move(request);
    }
    return layout_;
}

void Label::draw(Painter& painter, DrawContext& context) {
    const Rect bounds = Rect::around(context.toScreen.position, context.size * context.toScreen.scale);
    if (text.empty() || !painter.reaches(bounds)) return;

    const auto fontSize = static_cast<float>(layout().style.pixelSize);
    if (outline.a > 0) {
        // The copies pile up, so while the words fade each must fade much faster, or they turn grey.
        const float visible = color.value_or(kWhite).a * context.opacity;
        // At full visibility this is 0 and the ring keeps the outline's whole alpha; at half it is
        // 0.875, which leaves each copy about 3% of it. The floor of 0 keeps the power below
        // defined.
        const float gone = std::max(0.0F, 1 - visible * visible * visible);
        const Color ring = outline.withAlpha(outline.a * (1 - std::pow(gone, 2.0F / kOutlineCopies)));
        const float width = std::max(1.0F, fontSize * kOutlineWidth);
        for (int copy = 0; copy < kOutlineCopies; ++copy) {
            drawLines(painter, context, glm::round(heading(360.0F / kOutlineCopies * copy) * width), ring);
        }
    }
    drawLines(painter, context, {}, {});
}

void Label::drawLines(Painter& painter, const DrawContext& context, Vec2 shift, std::optional<Color> only) {
    Transform place = context.toScreen;
    // Positions in the layout are already pixels, so only the scale beyond the root's own is left
    // to apply.
    place.scale /= context.rootToScreen.scale;
    const bool atRest = place.scale == 1 && place.rotation == 0;
    const Color plain = color.value_or(context.ink);

    // From the top of the block down to the middle of the first line, then to its baseline: three
    // lines of 20 with a font of 10 give 30 - 10 - 3.7 = 16.3.
    float baseline = static_cast<float>(layout_.lines.size()) * layout_.lineHeight() / 2 -
                     layout_.lineHeight() / 2 -
                     static_cast<float>(layout_.style.pixelSize) * kMiddleAboveBaseline;
    for (const TextLayout::Line& line : layout_.lines) {
        const float start = startOf(align, laidOut_.box.x, static_cast<float>(line.width));
        for (const TextLayout::Run& run : line.runs) {
            const Sheet& sheet = painter.textures().text(run.text, layout_.style);
            const Vec2 topLeft{start + static_cast<float>(run.x), baseline + sheet.baseline};
            const Vec2 centre = topLeft + Vec2{sheet.size.x, -sheet.size.y} / 2.0F + shift;
            // A ring colour is used as it is, since its fade is already worked in. A tagged run
            // keeps its own hue but also takes the label's alpha, so it fades with the other
            // words.
            const Color ink = only.value_or(
                context.faded(run.color ? run.color->withAlpha(run.color->a * plain.a) : plain));
            if (atRest) {
                painter.blit(sheet, place.apply(centre), ink);
            } else {
                painter.stamp(sheet, place.then({centre}), sheet.size, ink);
            }
        }
        baseline -= layout_.lineHeight();
    }
}

}  // namespace skyrend
