/*
 * Checks the save document from both sides: states go through SaveHelper's Serialize and back
 * through Deserialize, and hand-written texts go through Deserialize alone. Two helpers unwrap the
 * result with value() at once, so they suit only texts that must be accepted; the tests that
 * expect a refusal look at the bare result instead. Where possible whole states are compared, with
 * each expected one starting from the defaults, so a field that changes by accident shows up as
 * well.
 */
#include "flow/save_helper.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace skyrend {
namespace {

SaveState readFields(const std::string& fields) {
    return SaveHelper::Deserialize("<SaveState>" + fields + "</SaveState>").value();
}

SaveState roundTrip(const SaveState& state) {
    return SaveHelper::Deserialize(SaveHelper::Serialize(state)).value();
}

/// The names of the root's children, each of which starts an indented line.
std::vector<std::string> fieldNames(const std::string& document) {
    std::vector<std::string> names;
    constexpr std::string_view kLineStart = "\n  <";
    // Only a line break followed by exactly two spaces counts, which leaves out the closing root
    // tag and the items that stand on their array's own line. "\n  <plane>Glider</plane>" gives
    // "plane".
    for (auto at = document.find(kLineStart); at != std::string::npos; at = document.find(kLineStart, at)) {
        at += kLineStart.size();
        names.push_back(document.substr(at, document.find('>', at) - at));
    }
    return names;
}

TEST(SaveDocument, KeepsEveryKindOfValue) {
    SaveState state;
    // The default plane is Glider, so an empty name must be written and read as a value, not taken
    // for a missing one.
    state.plane = "";
    state.firerate = std::numeric_limits<float>::denorm_min();
    state.speed = std::numeric_limits<float>::lowest();
    state.hhTotalValidTime = 86399.99f;
    state.multiWins = std::numeric_limits<int>::min();
    // 18446744073709551615 fits neither a signed 64-bit integer nor, exactly, a double, so reading
    // it through either would lose it.
    state.trytime = std::numeric_limits<std::uint64_t>::max();
    state.overlay = false;
    state.isCoinsPlaneBought = true;
    state.allEvents[9] = "45";
    state.eventCompleted[3] = true;
    state.eventIndex[0] = 4;
    state.lastCoinsMission = {"10", "", "10"};
    EXPECT_EQ(roundTrip(state), state);
}

TEST(SaveDocument, KeepsAnyPlayerNameButForControlCharacters) {
    SaveState state;
    // Unescaped, the first name would close its own element and set multiWins. The others try text
    // that looks like an entity, blanks that trimming would eat, a carriage return that XML
    // parsers fold into the line feed, and bytes that are not valid UTF-8.
    for (const char* name : {"</tPlayerName><multiWins>9</multiWins>", "&amp; \"]]>", " ", " a\r\n\tb ",
                             "空の王 🚀", "broken \xff\xc3"}) {
        state.tPlayerName = name;
        EXPECT_EQ(roundTrip(state), state) << name;
    }
    // Built from single characters because a string literal would end at the zero. XML 1.0 cannot
    // hold either control character, so both are dropped and "ab" remains.
    state.tPlayerName = {'a', '\0', '\x1b', 'b'};
    EXPECT_EQ(roundTrip(state).tPlayerName, "ab");
}

TEST(SaveDocument, HasTheStoredForm) {
    SaveState state;
    state.timeForNewTrialPlane = 100000;
    state.lastFlaresMission = {"3", "4"};
    const std::string document = SaveHelper::Serialize(state);

    EXPECT_TRUE(
        document.starts_with("<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
                             "<SaveState xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
                             " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
                             "  <plane>Glider</plane>\n  <turnSpeed>180</turnSpeed>\n  <speed>6</speed>\n"
                             "  <firerate>0.05</firerate>\n"));
    for (const char* piece :
         {"<timeForNewTrialPlane>100000<", "<overlay>true<", "<lastLoginDate></lastLoginDate>",
          "<eventCompleted><boolean>false</boolean>", "<eventIndex><int>1000</int>",
          "<lastFlaresMission><string>3</string><string>4</string></lastFlaresMission>"}) {
        EXPECT_NE(document.find(piece), std::string::npos) << piece;
    }
    const auto names = fieldNames(document);
    // A field added to the document changes this count; the set below shrinks if a name is written
    // twice.
    EXPECT_EQ(names.size(), 99U);
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), names.size());
}

TEST(SaveDocument, ReadsKnownFieldsInAnyOrderAndIgnoresOthers) {
    SaveState expected;
    expected.duelWins = 7;
    expected.darkMode = true;
    expected.plane = "";
    expected.speed = 1500;
    // Blanks around a number are skipped and 1 counts as true. The empty plane element sets "",
    // while a field left out keeps its default.
    EXPECT_EQ(readFields("<duelWins> 7\n</duelWins><fromTheFuture>1</fromTheFuture><darkMode>1</darkMode>"
                         "<speed>1.5E+03</speed><plane/><lastCoinsMission>\n</lastCoinsMission>"),
              expected);
}

TEST(SaveDocument, AValueThatDoesNotParseKeepsItsDefault) {
    // 2147483648 and 18446744073709551616 each lie one above the largest value of their type. Such
    // a field falls back alone; the document is still accepted.
    for (const char* field : {"<rewardNo/>", "<rewardNo>3x</rewardNo>", "<rewardNo>2.5</rewardNo>",
                              "<rewardNo>2147483648</rewardNo>", "<trytime>-1</trytime>",
                              "<trytime>18446744073709551616</trytime>", "<speed>NaN</speed>",
                              "<speed>INF</speed>", "<speed>1e99</speed>", "<overlay>no</overlay>"}) {
        EXPECT_EQ(readFields(field), SaveState{}) << field;
    }
}

TEST(SaveDocument, ArraysArePaddedOrCutToTenItems) {
    std::string twelve;
    for (int i = 1; i <= 12; ++i) twelve += "<string>" + std::to_string(i) + "</string>";

    SaveState expected;
    expected.allEvents = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    expected.eventIndex[0] = 2;
    expected.eventIndex[2] = 4;
    // Items keep their positions: the unreadable second one stays at its default and the 4 still
    // lands at index 2. The places after it are filled with defaults.
    EXPECT_EQ(readFields("<allEvents>" + twelve + "</allEvents><eventCompleted/>" +
                         "<eventIndex><int>2</int><int>?</int><int>4</int></eventIndex>"),
              expected);
}

TEST(SaveDocument, RejectsOtherTextsAndEveryTruncation) {
    for (const char* text :
         {"plain words", "<Other><plane>Jet</plane></Other>", "<SaveState><a></SaveState>"}) {
        EXPECT_FALSE(SaveHelper::Deserialize(text)) << text;
    }
    const std::string document = SaveHelper::Serialize({});
    // The last prefix lacks just one character, so the document has to end on the root's closing
    // bracket; with a line break after it, that prefix would already be complete.
    for (std::size_t length = 0; length < document.size(); ++length) {
        ASSERT_FALSE(SaveHelper::Deserialize(std::string_view(document).substr(0, length))) << length;
    }
}

}  // namespace
}  // namespace skyrend
