#include "engine/draw/texture_cache.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/draw/bitmaps.h"
#include "platform/images.h"

namespace skyrend {
namespace {

constexpr float kScreensHeld = 6;
constexpr float kPixelsPerEntry = 2048;  // what even the smallest texture costs
constexpr int kLargestSide = 4096;
constexpr std::uint64_t kFramesOfIdleText = 300;
/// The share of the budget that textures kept for new lines of text may take.
constexpr float kSpareShare = 1.0F / 16;

enum Kind : char { kPicture, kShadow, kText, kDisc };

void writeKey(std::string& key, Kind kind, std::initializer_list<int> numbers, std::string_view name = {}) {
    key.assign(1, kind);
    for (const int number : numbers) {
        key += static_cast<char>(number);
        key += static_cast<char>(number / 256);
    }
    key += name;
}

platform::PixelSize toPixels(Vec2 box) {
    const glm::ivec2 size = glm::clamp(glm::round(box), 1.0F, static_cast<float>(kLargestSide));
    return {size.x, size.y};
}

/// Lines of text are given textures in a few sizes, so that a new line more often finds an idle texture
/// that fits it, and what the driver makes and frees comes in a few sizes too: a side is rounded up to a
/// multiple of a quarter of the power of two at or below it, and of eight pixels at least.
int sizeClassOf(int side) {
    constexpr int kSmallestStep = 8;
    constexpr int kStepsPerDoubling = 4;
    int step = kSmallestStep;
    while (step * kStepsPerDoubling * 2 <= side) step *= 2;
    return (side + step - 1) / step * step;
}

/// The bitmap, with clear pixels added to its right and bottom up to its size class.
platform::Bitmap padded(const platform::Bitmap& bitmap) {
    const platform::PixelSize size{sizeClassOf(bitmap.size.width), sizeClassOf(bitmap.size.height)};
    if (size == bitmap.size) return bitmap;
    platform::Bitmap larger{size,
                            std::vector<platform::Rgba>(static_cast<std::size_t>(size.width) * size.height)};
    for (int row = 0; row < bitmap.size.height; ++row) {
        const auto from = bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(row) * bitmap.size.width;
        std::copy(from, from + bitmap.size.width,
                  larger.pixels.begin() + static_cast<std::ptrdiff_t>(row) * size.width);
    }
    return larger;
}

float costOf(const Sheet& sheet) {
    return sheet.size.x * sheet.size.y + kPixelsPerEntry;
}

}  // namespace

TextureCache::TextureCache(platform::Services& services) : services_(services) {
    const auto [width, height] = services.graphics.screenSize();
    pixelBudget_ = kScreensHeld * static_cast<float>(width * height);
}

template <class Make>
const Sheet& TextureCache::fetch(Make make) {
    auto entry = entries_.find(key_);
    if (entry == entries_.end()) {
        entry = entries_.emplace(key_, Entry{make()}).first;
        pixelsHeld_ += costOf(entry->second.sheet);
    }
    entry->second.lastUse = frame_;
    return entry->second.sheet;
}

const Sheet& TextureCache::picture(std::string_view name, Vec2 box) {
    const platform::PixelSize size = toPixels(box);
    writeKey(key_, kPicture, {size.width, size.height}, name);
    return fetch([&] { return upload(rasterise(name, size)); });
}

const Sheet& TextureCache::shadow(std::string_view name, Vec2 box) {
    constexpr int kPixelsPerBlur = 48;
    const platform::PixelSize size = toPixels(box);
    writeKey(key_, kShadow, {size.width, size.height}, name);
    return fetch([&] { return upload(silhouette(rasterise(name, size), 2 + size.width / kPixelsPerBlur)); });
}

const Sheet& TextureCache::text(std::string_view line, platform::FontStyle style) {
    writeKey(key_, kText, {style.pixelSize, style.bold ? 1 : 0}, line);
    return fetch([&] {
        const platform::RenderedText rendered = services_.fonts.render(line, style);
        Sheet sheet = uploadText(rendered.bitmap);
        sheet.baseline = static_cast<float>(rendered.baseline);
        return sheet;
    });
}

const Sheet& TextureCache::disc(int radius, int outline, int softness) {
    writeKey(key_, kDisc, {radius, outline, softness});
    return fetch([&] { return upload(sliceableDisc(radius, outline, softness)); });
}

Sheet TextureCache::upload(const platform::Bitmap& bitmap) const {
    if (bitmap.pixels.empty()) return {};
    return {services_.graphics.createTexture(bitmap),
            {bitmap.size.width, bitmap.size.height},
            Outline::of(bitmap)};
}

// A clock or a score makes a new line of about the same size every second. Giving it the texture of a
// line that is no longer drawn spares the driver a texture made and freed each time, which leaves its
// heap ever more broken up.
Sheet TextureCache::uploadText(const platform::Bitmap& rendered) {
    if (rendered.pixels.empty()) return {};
    const platform::Bitmap bitmap = padded(rendered);
    const auto spare =
        std::ranges::find_if(spares_, [&](const Spare& kept) { return kept.size == bitmap.size; });
    if (spare == spares_.end()) return upload(bitmap);
    services_.graphics.updateTexture(*spare->texture, bitmap);
    Sheet sheet{std::move(spare->texture), {bitmap.size.width, bitmap.size.height}, Outline::of(bitmap)};
    sparePixels_ -= static_cast<float>(bitmap.pixels.size());
    spares_.erase(spare);
    return sheet;
}

// What a line of text leaves is kept for a line of its size class, oldest given up first.
void TextureCache::forget(const std::string& key, Entry& entry) {
    pixelsHeld_ -= costOf(entry.sheet);
    if (key.front() != kText || !entry.sheet.texture) return;
    const platform::PixelSize size{static_cast<int>(entry.sheet.size.x),
                                   static_cast<int>(entry.sheet.size.y)};
    sparePixels_ += static_cast<float>(size.width * size.height);
    spares_.push_back({size, std::move(entry.sheet.texture)});
    while (sparePixels_ > pixelBudget_ * kSpareShare) {
        sparePixels_ -= static_cast<float>(spares_.front().size.width * spares_.front().size.height);
        spares_.pop_front();
    }
}

platform::Bitmap TextureCache::rasterise(std::string_view name, platform::PixelSize box) const {
    return services_.images.rasterise(services_.assetFolder / "pictures" / (std::string{name} + ".svg"), box);
}

// Clocks and scores make new lines without end, which would fill the whole budget bit by bit.
void TextureCache::forgetIdleText() {
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        const bool idle = entry->first.front() == kText && entry->second.lastUse + kFramesOfIdleText < frame_;
        if (!idle) {
            ++entry;
            continue;
        }
        forget(entry->first, entry->second);
        entry = entries_.erase(entry);
    }
}

// Frees a sixteenth of the budget at a time, oldest first, but nothing that the last frame drew.
void TextureCache::trim() {
    const std::uint64_t lastFrame = frame_++;
    if (frame_ % kFramesOfIdleText == 0) forgetIdleText();
    if (pixelsHeld_ <= pixelBudget_) return;

    std::vector<decltype(entries_)::iterator> idle;
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
        if (entry->second.lastUse < lastFrame) idle.push_back(entry);
    }
    std::ranges::sort(idle, {}, [](const auto& entry) { return entry->second.lastUse; });
    for (const auto& entry : idle) {
        if (pixelsHeld_ <= pixelBudget_ * 15 / 16) break;
        forget(entry->first, entry->second);
        entries_.erase(entry);
    }
}

}  // namespace skyrend
