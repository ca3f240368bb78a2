#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "flow/save_state.h"

namespace skyrend {

/// Turns the save record into its XML document and back.
class SaveHelper {
public:
    /// Control characters, which XML cannot carry, are left out of the texts.
    static std::string Serialize(const SaveState& state);

    /// Empty if the text is not a save document. A field that is missing or does not parse keeps its
    /// default, unknown elements are ignored, and arrays are padded or cut to their size.
    static std::optional<SaveState> Deserialize(std::string_view document);
};

}  // namespace skyrend
