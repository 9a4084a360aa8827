#include "lifted_byte_arrays.h"

#include "byte_array_text.h"
#include "parallel_runs.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>

namespace Ostrivale::Game::StorageData {
namespace {

struct Span {
    size_t from;  // the '['
    size_t to;    // one past the ']'
};

// Candidate arrays: `"<key>":[` met where a string starts, up to the next ']'. Strings
// are stepped over with their escapes, so a key's text inside a string value is not
// taken for the key. A candidate that is no byte array (a ']' inside a string in it)
// ends the lifting, so the lexing that follows it never matters.
std::vector<Span> findCandidates(std::string_view text, std::string_view key) {
    const std::string marker = "\"" + std::string(key) + "\":[";
    std::vector<Span> spans;
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        if (text[i] != '"') {
            ++i;
            continue;
        }
        if (text.substr(i, marker.size()) == marker) {
            const size_t open = i + marker.size() - 1;
            const void* close = std::memchr(text.data() + open, ']', n - open);
            if (!close) break;
            spans.push_back({open, static_cast<size_t>(static_cast<const char*>(close) - text.data()) + 1});
            i = spans.back().to;
            continue;
        }
        for (++i; i < n && text[i] != '"'; ++i) {
            if (text[i] == '\\') ++i;
        }
        ++i;
    }
    return spans;
}

}  // namespace

LiftedByteArrays::LiftedByteArrays(std::string_view text, std::string_view key) {
    const std::vector<Span> spans = findCandidates(text, key);
    std::vector<std::vector<uint8_t>> values(spans.size());
    std::atomic<size_t> firstFault{spans.size()};
    RunInParallel(spans.size(), [&](size_t i) { return spans[i].to - spans[i].from; }, [&](size_t begin, size_t end) {
        for (size_t i = begin; i < end && i < firstFault.load(std::memory_order_relaxed); ++i) {
            if (!ReadByteArrayText(text.substr(spans[i].from, spans[i].to - spans[i].from), values[i])) continue;
            size_t seen = firstFault.load(std::memory_order_relaxed);
            while (i < seen && !firstFault.compare_exchange_weak(seen, i, std::memory_order_relaxed)) {
            }
        }
    });
    const size_t lifted = firstFault.load();

    size_t size = text.size();
    for (size_t i = 0; i < lifted; ++i) size -= spans[i].to - spans[i].from - 2;
    _text = simdjson::padded_string(size);
    char* out = _text.data();
    size_t from = 0;
    _arrays.reserve(lifted);
    for (size_t i = 0; i < lifted; ++i) {
        out = std::copy(text.data() + from, text.data() + spans[i].from, out);
        _arrays.push_back({static_cast<size_t>(out - _text.data()), std::move(values[i])});
        *out++ = '[';
        *out++ = ']';
        from = spans[i].to;
    }
    std::copy(text.data() + from, text.data() + text.size(), out);
}

bool LiftedByteArrays::Take(const char* at, std::vector<uint8_t>& out) {
    if (at < _text.data() || at >= _text.data() + _text.size()) return false;
    const size_t offset = static_cast<size_t>(at - _text.data());
    auto it = std::lower_bound(_arrays.begin(), _arrays.end(), offset,
                               [](const Lifted& entry, size_t value) { return entry.offset < value; });
    if (it == _arrays.end() || it->offset != offset || it->taken) return false;
    out = std::move(it->values);
    it->taken = true;
    return true;
}

}  // namespace Ostrivale::Game::StorageData
