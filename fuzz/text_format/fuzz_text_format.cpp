// Any composite text and any number format must give a text (or an error line), never a
// crash: designer data and translations reach these parsers.
#include "platform/runtime/log.h"
#include "wexmoorly/utils/text_format.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        platform::Log::SetSink([](const platform::LogLine&) {}, false);
        return true;
    }();
    (void)quiet;
    if (size < sizeof(double)) return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    const std::string_view text(reinterpret_cast<const char*>(data + sizeof value), size - sizeof value);
    using Wexmoorly::Utils::TextFormat;
    TextFormat::Format(text, value, static_cast<float>(value), static_cast<std::int64_t>(size) - 40, "s");
    TextFormat::Number(value, text);
    TextFormat::Number(static_cast<float>(value), text);
    TextFormat::Number(static_cast<std::int64_t>(value == value && value < 9e18 && value > -9e18 ? value : 0), text);
    return 0;
}
