#pragma once

#include <string>
#include <string_view>

namespace skyrend::server {

/// Whoever sent a request. The id is their only credential, so it never leaves the service.
struct Player {
    std::string id;
    std::string name;
    std::string country;

    /// The name as others may see it: a new player's name is their id, which is then masked.
    std::string publicName() const;
};

/// A name without the characters that reorder or hide text: controls, the bidirectional marks, embeddings,
/// overrides and isolates, zero-width characters, byte-order marks and other invisible formatting. A
/// zero-width joiner stays where it joins two pictographs, as in the emoji of a family, and tag characters
/// stay where they spell the region of a flag. Bytes that are not UTF-8 are kept, for the form's check.
std::string shownName(std::string_view name);

/// "ID12345678" becomes "ID******78"; a short id is hidden whole.
std::string maskedId(std::string_view id);

/// Two letters as capitals. Anything else gives "--", under which such players share a country board.
std::string countryCode(std::string_view text);

bool isCountryCode(std::string_view text);

}  // namespace skyrend::server
