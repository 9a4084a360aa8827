/*
 * Fills the "{...}" items of a text with formatted arguments. Format walks the text once, copying
 * plain characters and undoubling braces; each item goes through parseItem, then the chosen
 * argument's ToString, then aligned. Errors are logged and do not stop the call: the faulty piece
 * is copied as written, so a broken text still shows something.
 */
#include "platform/runtime/log.h"
#include "wexmoorly/utils/text_format.h"

#include <charconv>
#include <optional>
#include <vector>

namespace Wexmoorly::Utils {

std::string FormatArg::ToString(std::string_view format) const {
    return std::visit(
        [&](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            // Text arguments ignore the item's format; only numbers are passed on to
            // TextFormat::Number.
            if constexpr (std::is_same_v<T, std::string>)
                return v;
            else
                return TextFormat::Number(v, format);
        },
        _value);
}

namespace {

struct Item {
    size_t index = 0;
    int alignment = 0;
    std::string_view format;
};

bool readInt(std::string_view text, int& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, out);
    // The number must fill the whole trimmed text, so "1x" fails, and so does a value too large
    // for int.
    return result.ec == std::errc{} && result.ptr == end;
}

constexpr int kMaxAlignment = 1000;

// The inside of "{...}": index, optional ",alignment", optional ":format".
std::optional<Item> parseItem(std::string_view inside) {
    Item item;
    // The colon is looked for before the comma, so a comma inside the format is not taken for an
    // alignment: "0,8:#,0" gives index 0, alignment 8 and format "#,0".
    const size_t colon = inside.find(':');
    const std::string_view head = inside.substr(0, colon);
    if (colon != std::string_view::npos) item.format = inside.substr(colon + 1);
    const size_t comma = head.find(',');
    int index = 0;
    if (!readInt(head.substr(0, comma), index) || index < 0) return std::nullopt;
    item.index = static_cast<size_t>(index);
    if (comma != std::string_view::npos && !readInt(head.substr(comma + 1), item.alignment)) return std::nullopt;
    // A text on screen never pads this far; a wider field is a broken item, not a huge string.
    if (item.alignment < -kMaxAlignment || item.alignment > kMaxAlignment) return std::nullopt;
    return item;
}

std::string aligned(std::string text, int alignment) {
    // A negative alignment puts the text at the left of the field. The width counts bytes, and a
    // longer text is returned uncut.
    const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
    if (text.size() >= width) return text;
    const std::string pad(width - text.size(), ' ');
    return alignment < 0 ? text + pad : pad + text;
}

}  // namespace

std::string TextFormat::Format(std::string_view composite, std::initializer_list<FormatArg> args) {
    // An initializer_list has no index operator, so pointers to its elements are collected. They
    // stay valid because the list's array outlives this call.
    const std::vector<const FormatArg*> list = [&] {
        std::vector<const FormatArg*> out;
        for (const FormatArg& a : args) out.push_back(&a);
        return out;
    }();
    std::string out;
    out.reserve(composite.size() + 16);
    for (size_t i = 0; i < composite.size(); ++i) {
        const char c = composite[i];
        if (c == '}') {
            if (i + 1 < composite.size() && composite[i + 1] == '}') ++i;
            else platform::Log::Error("ERROR#TextFormat: a lone '}}' at {} in \"{}\"", i, composite);
            out += '}';
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < composite.size() && composite[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        // The first '}' closes the item, so a format cannot contain one, not even inside quotes.
        const size_t close = composite.find('}', i + 1);
        if (close == std::string_view::npos) {
            platform::Log::Error("ERROR#TextFormat: an item is not closed in \"{}\"", composite);
            // Without a closing brace the rest of the text is copied as it stands and the scan
            // ends.
            out += composite.substr(i);
            break;
        }
        const std::string_view written = composite.substr(i, close - i + 1);
        const auto item = parseItem(composite.substr(i + 1, close - i - 1));
        if (!item || item->index >= list.size()) {
            platform::Log::Error("ERROR#TextFormat: item {} of \"{}\" has no argument ({} given) or is malformed", written,
                                 composite, list.size());
            out += written;
        } else {
            out += aligned(list[item->index]->ToString(item->format), item->alignment);
        }
        // Continues after the closing brace; the loop's own increment steps over it.
        i = close;
    }
    return out;
}

}  // namespace Wexmoorly::Utils
