/*
 * Lists the Noto Sans CJK faces that fontconfig knows, then picks one by family and weight. The
 * listing runs once, on the first call of `findFont`, and is kept for the life of the process, so
 * a font installed later is not seen until a restart.
 */
#include "platform/freetype/font_file.h"

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>

#include <stdexcept>
#include <vector>

#include "platform/handle.h"

namespace skyrend::platform {
namespace {

struct InstalledFont {
    std::string family;
    int weight = 0;
    FontFile file;
};

std::string textOf(const FcPattern& font, const char* property) {
    FcChar8* text = nullptr;
    // On a missing property the call leaves `text` null, which becomes an empty string.
    FcPatternGetString(&font, property, 0, &text);
    return text ? reinterpret_cast<const char*>(text) : "";
}

int numberOf(const FcPattern& font, const char* property) {
    int number = 0;
    FcPatternGetInteger(&font, property, 0, &number);
    return number;
}

std::vector<InstalledFont> listNotoSansCjk() {
    std::vector<InstalledFont> found;
    // The font set and its patterns belong to this configuration, so their strings are copied out
    // before it is released on return.
    const Handle<FcConfig, FcConfigDestroy> config{FcInitLoadConfigAndFonts()};
    const FcFontSet* fonts = config ? FcConfigGetFonts(config.get(), FcSetSystem) : nullptr;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        const FcPattern& font = *fonts->fonts[i];
        if (std::string family = textOf(font, FC_FAMILY); family.starts_with("Noto Sans CJK")) {
            found.push_back({std::move(family),
                             numberOf(font, FC_WEIGHT),
                             {textOf(font, FC_FILE), numberOf(font, FC_INDEX)}});
        }
    }
    return found;
}

// Russian and English take the Japanese family through the default.
std::string_view familyFor(Language language) {
    switch (language) {
        case Language::chinese: return "Noto Sans CJK SC";
        case Language::korean: return "Noto Sans CJK KR";
        default: return "Noto Sans CJK JP";
    }
}

}  // namespace

FontFile findFont(Language language, bool bold) {
    static const std::vector<InstalledFont> installed = listNotoSansCjk();
    const std::string_view family = familyFor(language);
    for (const InstalledFont& font : installed) {
        // Both must match exactly: a medium or black face of the right family is passed over.
        if (font.family == family && font.weight == (bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR))
            return font.file;
    }
    throw std::runtime_error(fmt::format("the font {} is not installed (package fonts-noto-cjk)", family));
}

}  // namespace skyrend::platform
