/*
 * Runs shownName() over pairs of a given name and the name to be shown, covering invisible,
 * reordering and control characters as well as scripts and emoji that must pass unchanged.
 */
#include "server/player.h"

#include <gtest/gtest.h>

namespace skyrend::server {
namespace {

TEST(PlayerTest, ANameLosesWhatReordersOrHidesTextAndKeepsAllElse) {
    struct Case {
        const char* given;
        const char* shown;
    };
    // Some characters are judged by their surroundings. A joiner goes between the letters of "zwj"
    // and at the end of a name, but stays between the emoji of a family; tag characters go inside
    // "hidden" but stay after the black flag. A broken UTF-8 byte passes through as it is. The
    // control character cases are split into several literals because "\x01c0" would be read as
    // one long escape.
    for (const auto& [given, shown] : {
             Case{"\u202Enimda\u200B\u200B", "nimda"},
             Case{"a\u202Ab\u202Bc\u202Cd\u202De", "abcde"},
             Case{"\u2066x\u2067y\u2068z\u2069", "xyz"},
             Case{"\u200Em\u200Fn\u061Co", "mno"},
             Case{"\uFEFFbob\u2060\u00AD\u180E", "bob"},
             Case{"z\u200Cw\u200Dj", "zwj"},
             Case{"\x01"
                  "c0\x1F\x7F"
                  "\u0085c1\u009F",
                  "c0c1"},
             Case{"hid\U000E0001\U000E0068\U000E0069den", "hidden"},
             Case{"\u200D\u200B", ""},
             Case{"Ann Lee", "Ann Lee"},
             Case{"空の翼", "空の翼"},
             Case{"하늘 조종사", "하늘 조종사"},
             Case{"Пилот №1", "Пилот №1"},
             Case{"e\u0301te\u0301", "e\u0301te\u0301"},
             Case{"\u0627\u0644\u0646\u0633\u0631", "\u0627\u0644\u0646\u0633\u0631"},
             Case{"\u2708\uFE0F ace", "\u2708\uFE0F ace"},
             Case{"\U0001F468\U0001F3FD\u200D\U0001F469\u200D\U0001F467",
                  "\U0001F468\U0001F3FD\u200D\U0001F469\u200D\U0001F467"},
             Case{"\U0001F3F3\uFE0F\u200D\U0001F308", "\U0001F3F3\uFE0F\u200D\U0001F308"},
             Case{"\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F",
                  "\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F"},
             Case{"\U0001F600\u200D", "\U0001F600"},
             Case{"\xC3(", "\xC3("},
         }) {
        EXPECT_EQ(shownName(given), shown) << given;
    }
}

}  // namespace
}  // namespace skyrend::server
