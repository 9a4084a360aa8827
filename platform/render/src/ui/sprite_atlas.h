#pragma once
// Pictures for sprite ids where the game ships no art: coins, gems, booster and mission
// icons drawn by code (ids are matched by the words in them: "IconCoin" and "coin" are
// both the coin), round badges, and for any other id a white rounded panel that the
// image's colour tints. All live in one RGBA atlas; slot 0 is plain white for untextured rectangles.
#include "platform/math/types.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform::render {

struct SpriteRegion {
    Vector2 uvMin{0.0f};   // top-left
    Vector2 uvMax{0.0f};   // bottom-right
    // A panel: drawn in nine slices so its rounded corners keep their size when stretched.
    bool panel = false;
};

class SpriteAtlas {
public:
    static constexpr int SlotSize = 64;
    static constexpr int SlotsPerRow = 16;
    static constexpr int AtlasSize = SlotSize * SlotsPerRow;

    SpriteAtlas();

    // The region of a sprite, painted on first use; "" is plain white.
    SpriteRegion Get(std::string_view spriteId);
    // Inline sprite N of rich text ("<sprite=0>" is the coin).
    SpriteRegion Inline(int index);

    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
    bool TakeChanged();

private:
    SpriteRegion regionOf(int slot) const;

    std::vector<std::uint8_t> _pixels;
    std::unordered_map<std::string, int> _slots;
    std::unordered_map<int, bool> _panels;
    int _nextSlot = 1;
    bool _changed = true;
};

}  // namespace platform::render
