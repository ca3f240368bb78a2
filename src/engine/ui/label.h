#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/draw/drawable.h"
#include "engine/ui/text_layout.h"

namespace skyrend {

enum class Align { left, centre, right };

/// Text in its object's rectangle, centred in height. It wraps as far as the height allows, then shrinks,
/// and as a last resort ends in an ellipsis; centred, its lines are evened. Blank lines at the end take no
/// room.
class Label : public Drawable {
public:
    std::string text;
    float size = 16;
    float minSize = 9;
    bool bold = false;
    Align align = Align::centre;
    std::optional<Color> color;  ///< the ink of the face beneath when unset
    Color outline = kClear;      ///< keeps words readable on any background
    bool hasTags = false;        ///< read <color=#RRGGBB>...</color>; never for text from outside
    bool mayBeCut = false;       ///< an ellipsis is no fault here, as for another player's name

    /// Whether all of the text is shown.
    bool fits();
    /// The size at which the words are laid out, once they have shrunk to fit.
    float shownSize();
    /// Shows `words` followed by `kept`. Where the two do not fit, `words` loses its end to an ellipsis, so
    /// that `kept`, such as a tag after a name, is always read whole.
    void setCuttingBefore(std::string_view words, std::string_view kept);
    /// What the words take of the rectangle as they are laid out, in the object's units from its centre.
    Rect textArea();
    void draw(Painter& painter, DrawContext& context) override;

private:
    const TextLayout& layout();
    void drawLines(Painter& painter, const DrawContext& context, Vec2 shift, std::optional<Color> only);

    TextLayout::Request laidOut_;
    TextLayout layout_;
};

}  // namespace skyrend
