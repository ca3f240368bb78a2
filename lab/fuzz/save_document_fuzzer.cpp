#include <cstdint>
#include <cstdlib>
#include <string>

#include "flow/save_helper.h"

namespace {

using skyrend::SaveHelper;
using skyrend::SaveState;

/// Whatever a record holds, its document must be readable, and must not drift from one frame to the next.
void checkSurvivesSaving(const SaveState& state) {
    const std::string document = SaveHelper::Serialize(state);
    const auto reread = SaveHelper::Deserialize(document);
    if (!reread || SaveHelper::Serialize(*reread) != document) std::abort();
}

}  // namespace

/// Tries the input as a stored document, and as a name that came from outside.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(data, data + size);
    SaveState state = SaveHelper::Deserialize(input).value_or(SaveState{});
    state.tPlayerName = input;
    checkSurvivesSaving(state);
    return 0;
}
