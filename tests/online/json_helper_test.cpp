#include "online/json_helper.h"

#include <gtest/gtest.h>

#include <limits>

namespace skyrend {
namespace {

TEST(JsonHelper, RefusesAllButAnArrayOfObjects) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& reply : std::initializer_list<std::string>{
             "", "nomatches\n", "{}", "[{},1]", "[{}", "[{}]x", "[{\"name\":\"\xFF\"}]", deep}) {
        EXPECT_FALSE(JsonHelper::FromJson(reply)) << reply.substr(0, 20);
    }
    EXPECT_TRUE(JsonHelper::FromJson("[]").value().empty());
}

TEST(JsonHelper, ReadsMissingMistypedAndHugeValuesSafely) {
    const auto rows =
        JsonHelper::FromJson(R"([{"name":"Ann","rank":1e30,"extra":[1]},{"name":5,"rank":"7"},{}])").value();
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].text("name"), "Ann");
    EXPECT_EQ(rows[0].integer("rank"), std::numeric_limits<int>::max());
    for (const JsonRow& row : {rows[1], rows[2]}) {
        EXPECT_EQ(row.text("name"), "");
        EXPECT_EQ(row.integer("rank"), 0);
    }
}

}  // namespace
}  // namespace skyrend
