#include "online/json_helper.h"

#include <gtest/gtest.h>

#include <limits>

namespace skyrend {
namespace {

TEST(JsonHelper, RefusesAllButAnArrayOfObjects) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& reply : std::initializer_list<std::string>{
             "", "nomatches\n", "{}", "[{},1]", "[{}", "[{}]x", "[{\"name\":\"\xFF\"}]", deep}) {
        EXPECT_FALSE(JsonHelper::FromJson(reply, 10)) << reply.substr(0, 20);
    }
    EXPECT_TRUE(JsonHelper::FromJson("[]", 10).value().empty());
}

TEST(JsonHelper, ReadsMissingMistypedAndHugeValuesSafely) {
    const auto rows =
        JsonHelper::FromJson(R"([{"name":"Ann","rank":1e30,"extra":[1]},{"name":5,"rank":"7"},{}])", 10)
            .value();
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].text("name"), "Ann");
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
    EXPECT_EQ(JsonHelper::FromJson(R"([{},{}, what follows is not read)", 2).value().size(), 2U);
    EXPECT_FALSE(JsonHelper::FromJson(R"([{}, 1, {}])", 3));

    // A long name is cut between two characters, never inside one.
    const std::string name = "\u00e9" + std::string(JsonHelper::kLongestText, 'n');
    const auto cut = JsonHelper::FromJson(R"([{"name":")" + name + R"(","name2":"é"}])", 1).value();
    EXPECT_EQ(cut[0].text("name"), "é" + std::string(JsonHelper::kLongestText - 2, 'n'));
    EXPECT_EQ(cut[0].text("name2"), "é");
}

}  // namespace
}  // namespace skyrend
