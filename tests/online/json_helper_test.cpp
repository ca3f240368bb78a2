/*
 * Feeds JsonHelper::FromJson replies that are broken, mistyped or far too large. It yields rows or
 * nothing at all, and its second argument limits how many rows are read; a field that cannot be
 * used reads as an empty text or as 0.
 */
#include "online/json_helper.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <limits>

namespace skyrend {
namespace {

TEST(JsonHelper, RefusesAllButAnArrayOfObjects) {
    // Nested 100,000 deep, which a parser calling itself for each bracket might not survive on its
    // stack.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& reply : std::initializer_list<std::string>{
             "", "nomatches\n", "{}", "[{},1]", "[{}", "[{}]x", "[{\"name\":\"\xFF\"}]", deep}) {
        EXPECT_FALSE(JsonHelper::FromJson(reply, 10)) << reply.substr(0, 20);
    }
    // An empty array is a success without rows, unlike the refusals above.
    EXPECT_TRUE(JsonHelper::FromJson("[]", 10).value().empty());
}

TEST(JsonHelper, ReadsMissingMistypedAndHugeValuesSafely) {
    const auto rows =
        JsonHelper::FromJson(R"([{"name":"Ann","rank":1e30,"extra":[1]},{"name":5,"rank":"7"},{}])", 10)
            .value();
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].text("name"), "Ann");
    // A number too large for an int is held at the largest int.
    EXPECT_EQ(rows[0].integer("rank"), std::numeric_limits<int>::max());
    for (const JsonRow& row : {rows[1], rows[2]}) {
        EXPECT_EQ(row.text("name"), "");
        EXPECT_EQ(row.integer("rank"), 0);
    }
}

TEST(JsonHelper, ReadsNoFurtherThanItsRowsAndCutsLongTexts) {
    std::string many = "[";
    for (int i = 0; i < 100'000; ++i) many += R"({"rank":)" + std::to_string(i) + "},";
    many += "{}]";
    const auto rows = JsonHelper::FromJson(many, 3).value();
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[2].integer("rank"), 2);
    // The broken tail comes after the two rows asked for and is never reached. Below, the 1 stands
    // within the three rows allowed, so the whole reply is refused.
    EXPECT_EQ(JsonHelper::FromJson(R"([{},{}, what follows is not read)", 2).value().size(), 2U);
    EXPECT_FALSE(JsonHelper::FromJson(R"([{}, 1, {}])", 3));

    // A long name is cut between two characters, never inside one.
    const std::string name = "\u00e9" + std::string(JsonHelper::kLongestText, 'n');
    const auto cut = JsonHelper::FromJson(R"([{"name":")" + name + R"(","name2":"é"}])", 1).value();
    // The limit counts bytes: é takes two in UTF-8, which leaves room for kLongestText - 2 further
    // letters.
    EXPECT_EQ(cut[0].text("name"), "é" + std::string(JsonHelper::kLongestText - 2, 'n'));
    EXPECT_EQ(cut[0].text("name2"), "é");

    // A record of a mebibyte of keys keeps as many as a record can have, none longer than a text.
    std::string crowded = R"([{"rank":7,")" + std::string(JsonHelper::kLongestText + 1, 'k') + R"(":1)";
    for (int i = 1; crowded.size() < 1'000'000; ++i) crowded += fmt::format(R"(,"k{}":{})", i, i);
    const auto kept = JsonHelper::FromJson(crowded + R"(,"rank":8}])", 1).value();
    EXPECT_EQ(kept[0].integer("rank"), 8) << "a key that is kept still takes its last value";
    EXPECT_EQ(kept[0].integer(std::string(JsonHelper::kLongestText + 1, 'k')), 0);
    // The rank takes one place, so k1 up to k(kMostFields - 1) fill the rest. The overlong key
    // before them takes none.
    const int lastKept = JsonHelper::kMostFields - 1;
    EXPECT_EQ(kept[0].integer(fmt::format("k{}", lastKept)), lastKept);
    EXPECT_EQ(kept[0].integer(fmt::format("k{}", lastKept + 1)), 0);
}

}  // namespace
}  // namespace skyrend
