// Any bytes given to the save text reader end in a progress or an error, never a
// crash; a progress that was read writes a text that reads back to the same text.
#include "game/progress/progress_text.h"
#include "platform/runtime/log.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Ostrivale::Game::StorageData;
    platform::LogCapture quiet;  // clamped values log errors; keep the output readable
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ProgressTextReadResult result = ReadProgressText(text);
    if (!result) {
        if (result.error.empty()) std::abort();
        return 0;
    }
    const ProgressText written = WriteProgressText(*result.progress);
    ProgressTextReadResult again = ReadProgressText(written.View());
    if (!again) std::abort();
    if (WriteProgressText(*again.progress).View() != written.View()) std::abort();
    return 0;
}
