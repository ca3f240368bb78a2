#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

#include "engine/ui/even_lines.h"
#include "engine/ui/glyphs.h"

namespace skyrend {
namespace {

constexpr float kLineSpacing = 1.25F;
constexpr float kFirstLineHeight = 1.1F;
constexpr std::size_t kShortestLine = 4;
/// What a phrase ends with: a line that ends there splits no word, even in text without spaces.
constexpr std::u32string_view kPhraseEnds = U" \u200B，、。！";

using Glyphs = std::span<const Glyph>;

Glyphs withoutBlankEnd(Glyphs glyphs) {
    while (!glyphs.empty() && (glyphs.back().code == U' ' || glyphs.back().code == U'\n')) {
        glyphs = glyphs.first(glyphs.size() - 1);
    }
    return glyphs;
}

/// Where a line cut anywhere ends instead, so that a no-break space keeps its neighbours on one line: a
/// little earlier, if the line keeps a character.
std::size_t besideBoundOnes(Glyphs paragraph, std::size_t cut) {
    const auto binds = [paragraph](std::size_t at) {
        return at < paragraph.size() && paragraph[at].code == kNoBreakSpace;
    };
    std::size_t end = cut;
    while (end > 1 && (binds(end - 1) || binds(end))) --end;
    return binds(end - 1) || binds(end) ? cut : end;
}

/// Breaks a text into lines at one size.
class Typesetter {
public:
    Typesetter(platform::Fonts& fonts, platform::FontStyle style, Vec2 box)
        : fonts_(fonts), style_(style), box_(box) {}

    /// Unless `force` lets it break within phrases, split words and cut the end off, it gives up as soon
    /// as the text does not fit.
    TextLayout set(Glyphs rest, bool force) const {
        TextLayout layout{.style = style_};
        while (!rest.empty()) {
            const auto paragraph = rest.first(std::ranges::find(rest, U'\n', &Glyph::code) - rest.begin());
            std::size_t count = wordsThatFit(paragraph, lineEnds(paragraph));
            if (count == 0 && !paragraph.empty()) {
                layout.fits = false;
                if (!force) break;
                // A phrase wider than the box is broken where the rules allow, or else anywhere.
                count = wordsThatFit(paragraph, lineEndsWithinPhrases(paragraph));
                if (count == 0)
                    count = besideBoundOnes(paragraph, std::max<std::size_t>(glyphsThatFit(paragraph, 0), 1));
            }
            layout.lines.push_back(line(rest.first(count)));
            rest = rest.subspan(count == paragraph.size() ? std::min(count + 1, rest.size()) : count);

            if (!rest.empty() && layout.height() + layout.lineHeight() > box_.y) {
                layout.fits = false;
                if (force) layout.lines.back() = cutLine(paragraph);
                break;
            }
        }
        layout.fits &= layout.height() <= box_.y;
        return layout;
    }

    /// The lines of a text that fits, each paragraph in as many lines as filling them one by one gives, but
    /// broken where they come out as even as they can be.
    TextLayout balanced(Glyphs text) const {
        TextLayout layout{.style = style_};
        for (;;) {
            const auto end =
                static_cast<std::size_t>(std::ranges::find(text, U'\n', &Glyph::code) - text.begin());
            Glyphs paragraph = text.first(end);
            for (const std::size_t length : evenLines(paragraph)) {
                layout.lines.push_back(line(paragraph.first(length)));
                paragraph = paragraph.subspan(length);
            }
            if (end == text.size()) return layout;
            text = text.subspan(end + 1);
        }
    }

private:
    /// The length of each line of a paragraph, filling one line after another.
    std::vector<std::size_t> filledLines(Glyphs paragraph) const {
        if (paragraph.empty()) return {0};  // a blank line
        std::vector<std::size_t> lengths;
        for (Glyphs rest = paragraph; !rest.empty(); rest = rest.subspan(lengths.back())) {
            lengths.push_back(std::max<std::size_t>(wordsThatFit(rest, lineEnds(rest)), 1));
        }
        return lengths;
    }

    /// The length of each line of a paragraph, as many as filling them gives, but even.
    std::vector<std::size_t> evenLines(Glyphs paragraph) const {
        std::vector<std::size_t> lengths = filledLines(paragraph);
        if (lengths.size() < 2) return lengths;
        const std::vector<std::size_t> places = breakPlaces(paragraph);
        const std::vector<std::size_t> chosen = evenLineEnds(choicesAt(paragraph, places), lengths.size());
        if (chosen.empty()) return lengths;  // it is broken within a phrase
        std::size_t start = 0;
        for (std::size_t at = 0; at < chosen.size(); ++at) {
            lengths[at] = places[chosen[at]] - start;
            start = places[chosen[at]];
        }
        return lengths;
    }

    /// Where a line of the paragraph may begin or end when its lines are evened, its start and end included:
    /// only after a phrase, for a text without spaces may break between the characters of a word.
    static std::vector<std::size_t> breakPlaces(Glyphs paragraph) {
        const std::vector<bool> ends = lineEnds(paragraph);
        std::vector<std::size_t> places{0};
        for (std::size_t end = 1; end < paragraph.size(); ++end) {
            if (ends[end - 1] && kPhraseEnds.find(paragraph[end - 1].code) != std::u32string_view::npos)
                places.push_back(end);
        }
        places.push_back(paragraph.size());
        return places;
    }

    LineChoices choicesAt(Glyphs paragraph, const std::vector<std::size_t>& places) const {
        // Two lines may differ by some five and a half font sizes more in width to end after a clause.
        constexpr float kWithinClause = 4;  // in font sizes, squared
        const auto withinClause = static_cast<std::int64_t>(std::lround(kWithinClause * style_.pixelSize));
        LineChoices choices{.across = std::vector<std::vector<int>>(places.size()),
                            .endCost = std::vector<std::int64_t>(places.size(), 0)};
        for (std::size_t from = 0; from < places.size(); ++from) {
            for (std::size_t to = from + 1; to < places.size(); ++to) {
                const int width = line(paragraph.subspan(places[from], places[to] - places[from])).width;
                if (static_cast<float>(width) > box_.x) break;
                choices.across[from].push_back(width);
            }
            if (from > 0 && from + 1 < places.size() && !endsClause(paragraph.first(places[from])))
                choices.endCost[from] = withinClause * withinClause;
        }
        return choices;
    }

    /// Whether the words before a place end with a mark where a reader pauses.
    static bool endsClause(Glyphs before) {
        constexpr std::u32string_view kClauseEnds = U",.;:!?…—–)»”，、。！？；：）」』】》";
        while (!before.empty() && (before.back().code == U' ' || before.back().code == kPhraseMark))
            before = before.first(before.size() - 1);
        return !before.empty() && kClauseEnds.find(before.back().code) != std::u32string_view::npos;
    }

    TextLayout::Line line(Glyphs glyphs) const {
        TextLayout::Line line;
        for (const Glyph& glyph : withoutBlankEnd(glyphs)) {
            if (glyph.code == kPhraseMark) continue;
            if (line.runs.empty() || line.runs.back().color != glyph.color)
                line.runs.push_back({.color = glyph.color});
            line.runs.back().text += glyph.bytes;
        }
        for (TextLayout::Run& run : line.runs) {
            run.x = line.width;
            line.width += fonts_.width(run.text, style_);
        }
        return line;
    }

    TextLayout::Line cutLine(Glyphs paragraph) const {
        const Glyph ellipsis{"…", U'…'};
        const auto kept = paragraph.first(glyphsThatFit(paragraph, fonts_.width(ellipsis.bytes, style_)));
        std::vector<Glyph> glyphs(kept.begin(), kept.end());
        glyphs.push_back(ellipsis);
        return line(glyphs);
    }

    bool fitsAcross(Glyphs glyphs, int reserved = 0) const {
        return static_cast<float>(line(glyphs).width + reserved) <= box_.x;
    }

    /// How many characters the first line takes, ending only where `ends` allows.
    std::size_t wordsThatFit(Glyphs paragraph, const std::vector<bool>& ends) const {
        if (fitsAcross(paragraph)) return paragraph.size();
        std::size_t fitting = 0;
        for (std::size_t end = 1; end < paragraph.size(); ++end) {
            if (!ends[end - 1]) continue;
            if (!fitsAcross(paragraph.first(end))) break;
            fitting = end;
        }
        return paragraph.size() - fitting < kShortestLine ? breakBeforeScrap(paragraph, ends, fitting)
                                                          : fitting;
    }

    /// Text without spaces must not leave a character alone on its last line: its whole last phrase goes
    /// there if it fits, or else a few characters more.
    std::size_t breakBeforeScrap(Glyphs paragraph, const std::vector<bool>& ends, std::size_t latest) const {
        std::size_t best = latest;
        for (std::size_t end = latest; end >= kShortestLine && fitsAcross(paragraph.subspan(end)); --end) {
            if (!ends[end - 1]) continue;
            if (kPhraseEnds.find(paragraph[end - 1].code) != std::u32string_view::npos) return end;
            if (paragraph.size() - best < kShortestLine) best = end;
        }
        return best;
    }

    std::size_t glyphsThatFit(Glyphs paragraph, int reserved) const {
        std::size_t count = 0;
        while (count < paragraph.size() && fitsAcross(paragraph.first(count + 1), reserved)) ++count;
        return count;
    }

    platform::Fonts& fonts_;
    platform::FontStyle style_;
    Vec2 box_;
};

}  // namespace

TextLayout TextLayout::make(const Request& request, platform::Fonts& fonts) {
    constexpr int kStepsPerSize = 16;
    const std::vector<Glyph> glyphs = readGlyphs(request.text, request.hasTags);
    for (int size = request.largestSize;;
         size = std::max(size - 1 - size / kStepsPerSize / 2, request.smallestSize)) {
        const bool lastTry = size <= request.smallestSize;
        const Typesetter typesetter{fonts, {size, request.bold}, request.box};
        TextLayout layout = typesetter.set(withoutBlankEnd(glyphs), lastTry);
        // Evening the lines keeps their number, so it needs no more room than filling them.
        if (layout.fits && request.balanced) return typesetter.balanced(withoutBlankEnd(glyphs));
        if (layout.fits || lastTry) return layout;
    }
}

float TextLayout::lineHeight() const {
    return static_cast<float>(style.pixelSize) * kLineSpacing;
}

float TextLayout::height() const {
    if (lines.empty()) return 0;
    return static_cast<float>(style.pixelSize) * kFirstLineHeight +
           static_cast<float>(lines.size() - 1) * lineHeight();
}

}  // namespace skyrend
