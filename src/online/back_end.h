#pragma once

#include <string>
#include <string_view>

#include "engine/core/routine.h"
#include "platform/http.h"

namespace skyrend {

class Engine;

/// Talking to the game's service. In a routine:
///
///     const WebRequest reply = backend::post(engine(), "collectaward.php", form);
///     co_await replyTo(reply);
namespace backend {

/// The value of every form's "platform".
inline constexpr const char* kPlatform = "android";

// Status words. A reply is one only if it is that word and nothing else.
inline constexpr std::string_view kDone = "done";
inline constexpr std::string_view kNoMatches = "nomatches";
inline constexpr std::string_view kNoRecords = "norecords";
inline constexpr std::string_view kNullError = "nullerror";
inline constexpr std::string_view kUpdateError = "updateerror";

/// Posts the form once. It goes out even if nobody waits for the reply.
WebRequest post(const Engine& engine, std::string_view script, const platform::Form& form);
/// Asks whether the network is there: it is unless the reply has `failed`.
WebRequest probe(const Engine& engine);

/// A user id is its player's only credential, so logs show just its ends.
std::string maskId(std::string_view id);

}  // namespace backend
}  // namespace skyrend
