#include "online/json_helper.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

namespace skyrend {
namespace {

int withinInt(double number) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

}  // namespace

std::string JsonRow::text(std::string_view key) const {
    const auto field = fields_.find(key);
    const auto* value = field == fields_.end() ? nullptr : std::get_if<std::string>(&field->second);
    return value ? *value : std::string{};
}

int JsonRow::integer(std::string_view key) const {
    const auto field = fields_.find(key);
    const auto* value = field == fields_.end() ? nullptr : std::get_if<int>(&field->second);
    return value ? *value : 0;
}

std::optional<std::vector<JsonRow>> JsonHelper::FromJson(std::string_view reply) {
    const auto records = nlohmann::json::parse(reply, nullptr, /*allow_exceptions=*/false);
    if (!records.is_array()) return std::nullopt;

    std::vector<JsonRow> rows;
    for (const auto& record : records) {
        if (!record.is_object()) return std::nullopt;
        auto& fields = rows.emplace_back().fields_;
        for (const auto& [key, value] : record.items()) {
            if (value.is_string()) fields.emplace(key, value.get<std::string>());
            if (value.is_number()) fields.emplace(key, withinInt(value.get<double>()));
        }
    }
    return rows;
}

}  // namespace skyrend
