/*
 * Paints icons on the CPU into one RGBA pixel array and hands out the texture coordinates of each.
 * Get looks an id up and, the first time, takes the next slot, lets paint choose a picture by the
 * id's text and remembers the result. Pictures are stacks of distance-function shapes that a
 * Painter blends in call order, so later shapes cover earlier ones. Slots are never freed or
 * moved, so a region stays valid for the atlas's life. New pixels raise a flag that TakeChanged
 * reads and clears.
 */
#include "ui/sprite_atlas.h"

#include "platform/runtime/log.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <functional>

namespace platform::render {
namespace {

Color rgb(int r, int g, int b) { return Color{r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }
Color darker(Color c, float k) { return Color{c.r * k, c.g * k, c.b * k, c.a}; }

// Signed distances in pixels (negative inside), in a 64 x 64 frame with y down.
using Shape = std::function<float(Vector2)>;

// Captures by value, here and in the shapes below, because the returned function outlives the
// parameters.
Shape circle(Vector2 c, float r) {
    return [=](Vector2 p) { return glm::length(p - c) - r; };
}
// The absolute value turns distance to the disc into distance to its outline: radius 13 with half
// width 5 covers radii 8 to 18.
Shape ring(Vector2 c, float r, float halfWidth) {
    return [=](Vector2 p) { return std::abs(glm::length(p - c) - r) - halfWidth; };
}
// `half` is the outer size, corners included: a half size of 29 with radius 12 still ends 29 from
// the centre. The radius should not exceed the smaller half size.
Shape box(Vector2 c, Vector2 half, float radius) {
    return [=](Vector2 p) {
        const Vector2 q = glm::abs(p - c) - half + Vector2(radius);
        return glm::length(glm::max(q, Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    };
}
// Measures to the nearest point of the segment. The ends must differ, since their squared distance
// is a divisor.
Shape capsule(Vector2 a, Vector2 b, float r) {
    return [=](Vector2 p) {
        const Vector2 pa = p - a, ba = b - a;
        const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
        return glm::length(pa - ba * h) - r;
    };
}
// A convex polygon, its corners in either order.
Shape polygon(std::vector<Vector2> corners) {
    float area = 0.0f;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vector2 a = corners[i], b = corners[(i + 1) % corners.size()];
        area += a.x * b.y - b.x * a.y;
    }
    // The sign of the area tells the winding, and `turn` flips the edge normals so that they point
    // outward for either order.
    const float turn = area >= 0.0f ? 1.0f : -1.0f;
    return [corners = std::move(corners), turn](Vector2 p) {
        float d = -1e9f;
        for (size_t i = 0; i < corners.size(); ++i) {
            const Vector2 a = corners[i], b = corners[(i + 1) % corners.size()];
            const Vector2 e = glm::normalize(b - a);
            const Vector2 outward = Vector2{e.y, -e.x} * turn;
            // The largest edge distance is negative only when the point is inside every edge,
            // which is why the shape must be convex. Consecutive corners must differ, as an edge
            // of no length cannot be normalised.
            d = std::max(d, glm::dot(p - a, outward));
        }
        return d;
    };
}

// Ties drawing to one slot, so shapes use coordinates 0 to 64 wherever the slot lies, and anything
// beyond them is cropped instead of reaching a neighbour. It keeps a reference, so the pixel array
// must outlive it.
class Painter {
public:
    explicit Painter(std::vector<std::uint8_t>& pixels, int slot) : _pixels(pixels), _slot(slot) {}

    // Paints a shape over what is there, its edge smoothed over one pixel.
    void Fill(const Shape& shape, const Color& color) {
        // Slot 17, for example, is column 1 of row 1 and starts at pixel (64, 64).
        const int ox = (_slot % SpriteAtlas::SlotsPerRow) * SpriteAtlas::SlotSize;
        const int oy = (_slot / SpriteAtlas::SlotsPerRow) * SpriteAtlas::SlotSize;
        for (int y = 0; y < SpriteAtlas::SlotSize; ++y)
            for (int x = 0; x < SpriteAtlas::SlotSize; ++x) {
                // Sampled at the pixel's centre: a distance of 0 gives half cover, -0.5 or less
                // gives full cover, and 0.5 or more none.
                const float cover = std::clamp(0.5f - shape({x + 0.5f, y + 0.5f}), 0.0f, 1.0f) * color.a;
                if (cover <= 0.0f) continue;
                std::uint8_t* px = &_pixels[(static_cast<size_t>(oy + y) * SpriteAtlas::AtlasSize + ox + x) * 4];
                const float under = px[3] / 255.0f;
                // Colours are stored without alpha multiplied in, hence the division below. White
                // at half cover over an empty pixel stays 255 in colour and gets about 128 in
                // alpha, so soft edges do not darken.
                const float alpha = cover + under * (1.0f - cover);
                const float src[3] = {color.r, color.g, color.b};
                for (int c = 0; c < 3; ++c) {
                    const float mixed = (src[c] * cover + px[c] / 255.0f * under * (1.0f - cover)) / std::max(alpha, 1e-6f);
                    px[c] = static_cast<std::uint8_t>(std::nearbyint(std::clamp(mixed, 0.0f, 1.0f) * 255.0f));
                }
                px[3] = static_cast<std::uint8_t>(std::nearbyint(alpha * 255.0f));
            }
    }

private:
    std::vector<std::uint8_t>& _pixels;
    int _slot;
};

// Every size and offset scales about `c`: at 0.6 the outer radius of 28 becomes 16.8.
void paintCoin(Painter& p, float scale = 1.0f, Vector2 c = {32, 32}) {
    p.Fill(circle(c, 28 * scale), rgb(170, 110, 20));
    p.Fill(circle(c, 26 * scale), rgb(250, 196, 40));
    p.Fill(ring(c, 19 * scale, 2.0f * scale), rgb(210, 150, 30));
    p.Fill(capsule(c + Vector2(0, -9) * scale, c + Vector2(0, 9) * scale, 3.5f * scale), rgb(210, 150, 30));
    p.Fill(circle(c + Vector2(-10, -11) * scale, 4 * scale), Color{1, 1, 1, 0.45f});
}

void paintGem(Painter& p, Color color, float scale = 1.0f, Vector2 c = {32, 32}) {
    // Corners are written for a full-size gem centred on (32, 32). With scale 0.45 and centre (20,
    // 36), corner (18, 12) lands on (13.7, 27).
    auto at = [&](float x, float y) { return c + Vector2(x - 32, y - 32) * scale; };
    p.Fill(polygon({at(18, 12), at(46, 12), at(58, 26), at(32, 57), at(6, 26)}), darker(color, 0.6f));
    p.Fill(polygon({at(19, 15), at(45, 15), at(54, 26), at(32, 52), at(10, 26)}), color);
    p.Fill(polygon({at(21, 16), at(43, 16), at(38, 25), at(26, 25)}), Color{1, 1, 1, 0.45f});
    p.Fill(polygon({at(10, 26), at(54, 26), at(32, 52)}), darker(color, 0.85f));
}

void paintBadge(Painter& p, Color background) {
    p.Fill(box({32, 32}, {29, 29}, 12), darker(background, 0.65f));
    // Smaller by two pixels and raised by one, so the dark rim is 1 pixel at the top and 3 at the
    // bottom, like a raised button.
    p.Fill(box({32, 31}, {27, 27}, 10), background);
}

const Color White{1, 1, 1, 1};

void paintBooster(Painter& p, std::string_view kind) {
    if (kind == "Magnet") {
        paintBadge(p, rgb(70, 130, 230));
        p.Fill(ring({32, 30}, 13, 5), rgb(230, 50, 50));
        // Wipes the upper part of the ring with the badge's own colour, leaving a U that the next
        // two boxes extend upward. This colour must match the background above.
        p.Fill(box({32, 20}, {20, 11}, 0), rgb(70, 130, 230));
        p.Fill(box({19, 24}, {5, 7}, 0), rgb(230, 50, 50));
        p.Fill(box({45, 24}, {5, 7}, 0), rgb(230, 50, 50));
        p.Fill(box({19, 15}, {5, 3}, 0), White);
        p.Fill(box({45, 15}, {5, 3}, 0), White);
    } else if (kind == "SuperShovel" || kind == "EpicShovel") {
        paintBadge(p, kind == "EpicShovel" ? rgb(160, 70, 210) : rgb(240, 150, 30));
        p.Fill(capsule({20, 44}, {44, 16}, 3.5f), rgb(140, 90, 50));
        p.Fill(polygon({{10, 40}, {22, 36}, {28, 42}, {24, 54}, {14, 52}}), White);
    } else if (kind == "SuperDetector") {
        paintBadge(p, rgb(40, 170, 170));
        p.Fill(capsule({40, 14}, {30, 38}, 3.0f), rgb(60, 60, 70));
        p.Fill(ring({26, 44}, 10, 3.5f), White);
    } else if (kind == "MarkAllTreasures") {
        paintBadge(p, rgb(230, 190, 70));
        p.Fill(capsule({18, 18}, {46, 46}, 5), rgb(220, 40, 40));
        p.Fill(capsule({46, 18}, {18, 46}, 5), rgb(220, 40, 40));
    } else if (kind == "Backpack") {
        paintBadge(p, rgb(90, 170, 80));
        p.Fill(box({32, 36}, {15, 16}, 6), rgb(150, 95, 50));
        p.Fill(box({32, 26}, {15, 7}, 5), rgb(120, 75, 40));
        p.Fill(ring({32, 16}, 6, 2), rgb(120, 75, 40));
    } else {   // GemRush and any other booster
        // The last gem is painted over the other two, so it appears in front.
        paintBadge(p, rgb(200, 60, 120));
        paintGem(p, rgb(60, 220, 110), 0.45f, {20, 36});
        paintGem(p, rgb(70, 140, 255), 0.45f, {44, 36});
        paintGem(p, rgb(240, 60, 80), 0.5f, {32, 22});
    }
}

// `kind` must match exactly, case included; anything unknown gets the last picture.
void paintMission(Painter& p, std::string_view kind) {
    p.Fill(circle({32, 32}, 29), rgb(60, 80, 130));
    p.Fill(circle({32, 32}, 27), rgb(90, 120, 190));
    if (kind == "CollectCurrency") {
        paintCoin(p, 0.6f);
    } else if (kind == "CollectGems") {
        paintGem(p, rgb(60, 220, 110), 0.6f);
    } else if (kind == "SellArtifacts") {
        p.Fill(circle({32, 37}, 12), rgb(200, 104, 60));
        p.Fill(box({32, 22}, {5, 6}, 1), rgb(200, 104, 60));
        p.Fill(box({32, 16}, {8, 2}, 1), rgb(200, 104, 60));
    } else if (kind == "DigUpChest") {
        p.Fill(box({32, 36}, {16, 11}, 2), rgb(150, 96, 52));
        p.Fill(box({32, 24}, {16, 5}, 4), rgb(104, 64, 36));
        p.Fill(box({32, 30}, {3, 4}, 1), rgb(250, 196, 40));
    } else if (kind == "Upgrade") {
        p.Fill(polygon({{32, 12}, {48, 30}, {16, 30}}), rgb(90, 230, 110));
        p.Fill(box({32, 40}, {7, 12}, 1), rgb(90, 230, 110));
    } else {   // UseBooster
        p.Fill(polygon({{36, 10}, {22, 34}, {31, 34}}), rgb(255, 220, 60));
        p.Fill(polygon({{33, 30}, {42, 30}, {28, 54}}), rgb(255, 220, 60));
    }
}

void paintPanel(Painter& p) {
    p.Fill(box({32, 32}, {31, 31}, 14), Color{0.78f, 0.78f, 0.8f, 1.0f});
    // The white face takes a multiplied tint unchanged, while the grey beneath shows as a darker
    // rim of the same hue.
    p.Fill(box({32, 32}, {29, 29}, 12), White);
}

std::string lowerCase(std::string_view s) {
    std::string out(s);
    // The unsigned cast is needed because tolower is undefined for negative char values, which
    // bytes outside ASCII can be.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Paints the sprite; false when it is the plain panel.
bool paint(Painter& p, std::string_view id) {
    const std::string name = lowerCase(id);
    auto has = [&](std::string_view word) { return name.find(word) != std::string::npos; };
    // Tests the id as given, so prefixes are case-sensitive while `has` is not. It is empty both
    // without the prefix and with nothing after it, so a bare "IconMission" goes on to the word
    // tests.
    auto after = [&](std::string_view prefix) { return id.substr(0, prefix.size()) == prefix ? id.substr(prefix.size()) : std::string_view{}; };
    // The prefixes must come before the words, or "IconMissionCollectGems" would be caught by
    // "gem" and drawn as a plain gem.
    if (!after("IconBooster").empty()) return paintBooster(p, after("IconBooster")), true;
    if (!after("IconMission").empty()) return paintMission(p, after("IconMission")), true;
    if (has("coin")) return paintCoin(p), true;
    if (has("gem")) {
        const Color color = has("blue") ? rgb(70, 140, 255) : has("red") ? rgb(240, 60, 80) : rgb(60, 220, 110);
        return paintGem(p, color), true;
    }
    if (has("mission")) return paintMission(p, "Upgrade"), true;
    if (has("badge") || has("circle") || has("dot")) return p.Fill(circle({32, 32}, 30), White), true;
    paintPanel(p);
    return false;
}

}  // namespace

SpriteAtlas::SpriteAtlas() : _pixels(static_cast<size_t>(AtlasSize) * AtlasSize * 4, 0) {
    for (int y = 0; y < SlotSize; ++y)
        for (int x = 0; x < SlotSize; ++x) std::fill_n(&_pixels[(static_cast<size_t>(y) * AtlasSize + x) * 4], 4, 255);
    // Registers the white slot so that Get finds it without painting; _nextSlot therefore starts
    // at 1.
    _slots.emplace("", 0);
}

// For slot 17, uvMin is 64.5 / 1024 and uvMax is 127.5 / 1024 on both axes. `panel` keeps its
// default and is left to the caller.
SpriteRegion SpriteAtlas::regionOf(int slot) const {
    const float size = static_cast<float>(AtlasSize);
    const float x = static_cast<float>((slot % SlotsPerRow) * SlotSize);
    const float y = static_cast<float>((slot / SlotsPerRow) * SlotSize);
    // Half a pixel in from the slot's edge, so filtering never reads the neighbour.
    return SpriteRegion{{(x + 0.5f) / size, (y + 0.5f) / size}, {(x + SlotSize - 0.5f) / size, (y + SlotSize - 0.5f) / size}};
}

SpriteRegion SpriteAtlas::Get(std::string_view spriteId) {
    auto it = _slots.find(std::string(spriteId));
    if (it != _slots.end()) {
        SpriteRegion region = regionOf(it->second);
        // The white slot has no entry at first; operator[] adds false, so it is not nine-sliced.
        region.panel = _panels[it->second];
        return region;
    }
    // There are 256 slots, one of them white, which leaves 255 for sprites. An id turned away here
    // is not remembered, so each later request logs again.
    if (_nextSlot >= SlotsPerRow * SlotsPerRow) {
        Log::Error("ERROR#sprites: no room for sprite \"{}\"; drawn plain", spriteId);
        return regionOf(0);
    }
    const int slot = _nextSlot++;
    Painter painter(_pixels, slot);
    _panels[slot] = !paint(painter, spriteId);
    // The key is the exact id, so "IconCoin" and "coin" fill two slots with the same picture.
    _slots.emplace(std::string(spriteId), slot);
    _changed = true;
    SpriteRegion region = regionOf(slot);
    region.panel = _panels[slot];
    return region;
}

SpriteRegion SpriteAtlas::Inline(int index) {
    static constexpr std::array<std::string_view, 4> inlineSprites{"IconCoin", "IconGemGreen", "IconGemBlue", "IconGemRed"};
    // An index outside 0 to 3 falls back to the coin.
    return Get(inlineSprites[static_cast<size_t>(index >= 0 && index < 4 ? index : 0)]);
}

// Reading clears the flag, so a second reader would miss the change. It starts true, so the first
// call reports the white slot.
bool SpriteAtlas::TakeChanged() {
    const bool changed = _changed;
    _changed = false;
    return changed;
}

}  // namespace platform::render
