/*
 * Hands text to SDL's clipboard and tells whether SDL accepted it.
 */
#include "platform/sdl/sdl_clipboard.h"

#include <SDL.h>

namespace skyrend::platform {

bool SdlClipboard::setText(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace skyrend::platform
