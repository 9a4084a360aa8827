// Interface texts come from data and from numbers the game formats: whatever their tags
// and bytes, parsing and laying them out must neither crash nor loop.
#include "platform/text/font.h"
#include "platform/text/rich_text.h"
#include "platform/text/text_layout.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace platform::text;
    static const auto font = Font::Load(Font::DefaultPath());
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto runs = ParseRichText(text, TextStyle{});
    ParseColor(text);
    if (font && size < 4096) {
        const platform::ui::Rect box{{0.0f, 0.0f}, {static_cast<float>(size % 500), 120.0f}};
        LayoutText(*font, runs, box, static_cast<platform::ui::TextAnchor>(size % 9));
    }
    return 0;
}
