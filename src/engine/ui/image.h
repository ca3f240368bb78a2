#pragma once

#include <memory>
#include <utility>

#include "engine/draw/drawable.h"
#include "engine/ui/face.h"
#include "platform/bitmap.h"

namespace skyrend {

struct Sheet;

/// Paints its object's rectangle with a face. A picture keeps its proportions.
class Image : public Drawable {
public:
    explicit Image(Face face = {}) : face(std::move(face)) {}

    Face face;
    Color color = kWhite;   ///< multiplies the face
    bool takesInk = false;  ///< an icon: tinted with the ink of the face beneath it

    /// Shows a downloaded picture in place of the face, or the face again when given none.
    void setPhoto(std::shared_ptr<const platform::Bitmap> photo);
    void draw(Painter& painter, DrawContext& context) override;

private:
    void drawPanel(Painter& painter, const DrawContext& context) const;

    std::shared_ptr<const platform::Bitmap> photo_;
    std::shared_ptr<const Sheet> photoSheet_;
};

}  // namespace skyrend
