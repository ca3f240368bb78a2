#include "platform/json_file.h"

#include <fmt/core.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace skyrend::platform {

namespace {

using Json = nlohmann::ordered_json;

/// Refuses a key written twice in one object. The parser would keep the last silently, so an edit that left
/// an old line behind could win over the new one unseen.
class DuplicateKeys {
public:
    bool operator()(int /*depth*/, Json::parse_event_t event, Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start: keys_.emplace_back(); break;
            case Json::parse_event_t::object_end: keys_.pop_back(); break;
            case Json::parse_event_t::key: {
                const auto& key = parsed.get_ref<const std::string&>();
                if (!keys_.back().insert(key).second) {
                    throw std::runtime_error(fmt::format("\"{}\" is written twice", key));
                }
                break;
            }
            default: break;
        }
        return true;
    }

private:
    std::vector<std::set<std::string>> keys_;
};

}  // namespace

nlohmann::ordered_json readJsonFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream || std::filesystem::is_directory(file)) {
        throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
    }
    try {
        return Json::parse(stream, DuplicateKeys{});
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    } catch (const nlohmann::json::exception& error) {
        // The library's message opens with an error code in brackets, of no use to whoever edits the file.
        const std::string_view message = error.what();
        throw std::runtime_error(fmt::format("{}: {}", file.string(), message.substr(message.find(' ') + 1)));
    }
}

}  // namespace skyrend::platform
