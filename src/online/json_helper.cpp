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

/// Where UTF-8 text may be cut at or before `size` without splitting a character.
std::size_t characterBoundary(const std::string& text, std::size_t size) {
    while (size > 0 && (static_cast<unsigned char>(text[size]) & 0xC0U) == 0x80U) --size;
    return size;
}

}  // namespace

/// Builds the records while the reply is parsed, so that a reply of many rows costs only those it keeps.
class RowReader : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit RowReader(std::size_t mostRows) : mostRows_(mostRows) {}

    std::optional<std::vector<JsonRow>> finish(bool parsed) {
        if (!parsed && !full_) return std::nullopt;
        return std::move(rows_);
    }

    bool null() override { return value({}); }
    bool boolean(bool /*value*/) override { return value({}); }
    bool number_integer(number_integer_t number) override {
        return value(withinInt(static_cast<double>(number)));
    }
    bool number_unsigned(number_unsigned_t number) override {
        return value(withinInt(static_cast<double>(number)));
    }
    bool number_float(number_float_t number, const string_t& /*text*/) override {
        return value(withinInt(number));
    }
    bool string(string_t& text) override {
        if (text.size() > JsonHelper::kLongestText) {
            text.resize(characterBoundary(text, JsonHelper::kLongestText));
        }
        return value(std::move(text));
    }
    bool binary(binary_t& /*value*/) override { return value({}); }

    bool key(string_t& name) override {
        if (depth_ == kInRecord) key_ = std::move(name);
        return true;
    }
    bool start_object(std::size_t /*elements*/) override {
        if (depth_ == kInArray) {
            rows_.emplace_back();
        } else if (!startValue()) {
            return false;
        }
        ++depth_;
        return true;
    }
    bool end_object() override {
        --depth_;
        if (depth_ != kInArray || rows_.size() < mostRows_) return true;
        full_ = true;
        return false;
    }
    bool start_array(std::size_t /*elements*/) override {
        if (depth_ == kInArray) return false;
        if (depth_ != kOutside && !startValue()) return false;
        ++depth_;
        return true;
    }
    bool end_array() override {
        --depth_;
        return true;
    }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& /*error*/) override {
        return false;
    }

private:
    static constexpr int kOutside = 0, kInArray = 1, kInRecord = 2;
    using Value = std::optional<std::variant<int, std::string>>;

    /// A nested object or array: it is skipped, and its key holds no value.
    bool startValue() {
        if (depth_ < kInRecord) return false;
        if (depth_ == kInRecord) rows_.back().fields_.erase(key_);
        return true;
    }

    // The last of two values under one key is the one that counts. A record keeps no more keys than any
    // record of the service has, so that a reply of a million keys costs no more than its reading.
    bool value(Value scalar) {
        if (depth_ != kInRecord) return depth_ > kInRecord;
        auto& fields = rows_.back().fields_;
        const bool kept = fields.contains(key_);
        if (!kept &&
            (key_.size() > JsonHelper::kLongestText || std::ssize(fields) >= JsonHelper::kMostFields)) {
            return true;
        }
        if (scalar) {
            fields.insert_or_assign(key_, std::move(*scalar));
        } else {
            fields.erase(key_);
        }
        return true;
    }

    std::size_t mostRows_;
    std::vector<JsonRow> rows_;
    std::string key_;
    int depth_ = kOutside;
    bool full_ = false;
};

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

std::optional<std::vector<JsonRow>> JsonHelper::FromJson(std::string_view reply, std::size_t mostRows) {
    RowReader reader(std::max<std::size_t>(mostRows, 1));
    return reader.finish(nlohmann::json::sax_parse(reply, &reader));
}

}  // namespace skyrend
