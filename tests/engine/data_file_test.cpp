/*
 * Writes small JSON files into a scratch folder, loads them as DataNode trees and checks the
 * values read and the exact wording of errors. A node knows its place in the file, so a fault
 * found deep in the tree is reported with the file name and the path to the entry.
 */
#include "engine/data/data_file.h"

#include <gtest/gtest.h>

#include "support/scratch_folder.h"

namespace skyrend {
namespace {

// 1e60 is valid JSON but beyond the range of a float, which gives the case of a number that is too
// large.
constexpr std::string_view kSample =
    R"({"zones": [{"name": "bay", "speed": 2.5}, {"size": 7, "huge": 1e60}], "open": true, "none": null})";

TEST(DataFile, ReadsValuesAndKeepsTheOrderOfTheFile) {
    const ScratchFolder folder;
    const DataNode root = DataNode::load(folder.write("zones.json", kSample));

    EXPECT_EQ(root["zones"][0]["name"].text(), "bay");
    // Equal bounds show that both ends of the range are allowed.
    EXPECT_EQ(root["zones"][0]["speed"].number(2.5f, 2.5f), 2.5f);
    EXPECT_EQ(root["zones"].items().at(1)["size"].integer(), 7);
    EXPECT_TRUE(root["open"].boolean());
    EXPECT_FALSE(root.has("closed"));
    // In alphabetical order "zones" would come last, so finding it first proves that the file's
    // order is kept.
    EXPECT_EQ(root.entries().at(0).first, "zones");
}

TEST(DataFile, AnErrorNamesTheFileTheEntryAndTheFault) {
    const ScratchFolder folder;
    const auto file = folder.write("zones.json", kSample);
    const std::pair<void (*)(DataNode), std::string> cases[] = {
        {[](DataNode n) { n["closed"]; }, "\"closed\" is missing"},
        {[](DataNode n) { n["zones"][2]; }, "zones: expected at least 3 items, found 2"},
        {[](DataNode n) { n["zones"]["name"]; }, "zones: expected an object"},
        {[](DataNode n) { n["none"].items(); }, "none: expected a list"},
        {[](DataNode n) { n["open"].text(); }, "open: expected a text"},
        {[](DataNode n) { n["zones"][0]["name"].number(); }, "zones[0].name: expected a number"},
        {[](DataNode n) { n["zones"][0]["speed"].integer(); }, "zones[0].speed: expected a whole number"},
        {[](DataNode n) { n["zones"][0]["speed"].number(0, 1); },
         "zones[0].speed: expected 0 to 1, found 2.5"},
        {[](DataNode n) { n["zones"][1]["size"].integer(8, 9); }, "zones[1].size: expected 8 to 9, found 7"},
        {[](DataNode n) { n["zones"][1]["huge"].number(); }, "zones[1].huge: the number is too large"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(errorOf([&] { test.first(DataNode::load(file)); }), file.string() + ": " + test.second);
    }
}

TEST(DataFile, AMissingOrBrokenFileIsReportedInOneLine) {
    const ScratchFolder folder;
    const auto missing = folder.path() / "missing.json";
    EXPECT_EQ(errorOf([&] { DataNode::load(missing); }), missing.string() + ": cannot be read");

    // The text is never closed on its line, and a line break inside it is not allowed in JSON.
    const auto broken = folder.write("broken.json", "{\n\"a\": \"open\n}");
    const auto message = errorOf([&] { DataNode::load(broken); });
    EXPECT_TRUE(message.starts_with(broken.string() + ": parse error at line")) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos);

    // The parser alone would keep the last of the two, hiding an edit behind a line left over.
    const auto twice = folder.write("twice.json", R"({"a": {"b": 1, "c": 2, "b": 3}, "c": 4})");
    // "c" also occurs twice, but in different objects, so only "b" is a fault.
    EXPECT_EQ(errorOf([&] { DataNode::load(twice); }), twice.string() + ": \"b\" is written twice");
}

}  // namespace
}  // namespace skyrend
