#include "platform/share_sheet.h"

#include <algorithm>
#include <array>

namespace skyrend::platform {
namespace {

// In UTF-8 no character's bytes are found inside another's, so the marks can be matched as bytes.
constexpr std::array<std::string_view, 4> kHiddenMarks{
    "\u200B",  // zero-width space
    "\u2060",  // word joiner
    "\uFEFF",  // zero-width no-break space, or byte-order mark
    "\u00AD",  // soft hyphen
};

std::size_t hiddenMarkAt(std::string_view text) {
    const auto* found =
        std::ranges::find_if(kHiddenMarks, [text](std::string_view mark) { return text.starts_with(mark); });
    return found == kHiddenMarks.end() ? 0 : found->size();
}

}  // namespace

std::string withoutHiddenMarks(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    while (!text.empty()) {
        if (const std::size_t mark = hiddenMarkAt(text); mark > 0) {
            text.remove_prefix(mark);
            continue;
        }
        plain += text.front();
        text.remove_prefix(1);
    }
    return plain;
}

}  // namespace skyrend::platform
