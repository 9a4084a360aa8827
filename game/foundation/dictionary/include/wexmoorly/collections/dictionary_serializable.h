#pragma once
// A dictionary that a serialiser can store: it mirrors its entries into two plain
// lists, `keys` and `values`, just before it is written and rebuilds itself from them
// just after it is read. Serialisers write named fields, never the inside of a hash
// table, so this is the form every saved dictionary of the game takes.
//
// Entries keep the order in which they were first added (that order is the saved
// one), and each value keeps its address until its entry is removed or the
// dictionary cleared: services hold references to saved records that live in here.
#include <concepts>
#include <cstddef>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Wexmoorly::Collections {

template <typename TKey, typename TValue, typename Hash = std::hash<TKey>>
class DictionarySerializable {
public:
    using Entry = std::pair<const TKey, TValue>;
    using iterator = typename std::list<Entry>::iterator;
    using const_iterator = typename std::list<Entry>::const_iterator;

    DictionarySerializable() = default;
    DictionarySerializable(DictionarySerializable&&) noexcept = default;
    DictionarySerializable& operator=(DictionarySerializable&&) noexcept = default;
    DictionarySerializable(const DictionarySerializable& other)
        requires std::copy_constructible<TValue>
        : keys(other.keys), values(other.values) {
        for (const auto& [key, value] : other._entries) Add(key, value);
    }
    DictionarySerializable& operator=(const DictionarySerializable& other)
        requires std::copy_constructible<TValue>
    {
        if (this != &other) *this = DictionarySerializable(other);
        return *this;
    }

    // --- Ordinary dictionary operations ---

    // False (and nothing changes) when the key is already present.
    bool Add(const TKey& key, TValue value) {
        if (_index.contains(key)) return false;
        _entries.emplace_back(key, std::move(value));
        _index.emplace(key, std::prev(_entries.end()));
        return true;
    }
    // Adds the entry, or replaces the value of an existing one in place.
    TValue& Set(const TKey& key, TValue value) {
        if (TValue* existing = TryGet(key)) {
            *existing = std::move(value);
            return *existing;
        }
        Add(key, std::move(value));
        return _entries.back().second;
    }
    TValue* TryGet(const TKey& key) {
        const auto it = _index.find(key);
        return it == _index.end() ? nullptr : &it->second->second;
    }
    const TValue* TryGet(const TKey& key) const {
        const auto it = _index.find(key);
        return it == _index.end() ? nullptr : &it->second->second;
    }
    bool ContainsKey(const TKey& key) const { return _index.contains(key); }
    bool Remove(const TKey& key) {
        const auto it = _index.find(key);
        if (it == _index.end()) return false;
        _entries.erase(it->second);
        _index.erase(it);
        return true;
    }
    void Clear() {
        _index.clear();
        _entries.clear();
    }
    size_t Count() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    // --- Serialiser callbacks ---

    // Rebuilds both lists from scratch, pair by pair in enumeration order.
    void OnBeforeSerialize()
        requires std::copy_constructible<TKey> && std::copy_constructible<TValue>
    {
        keys.clear();
        values.clear();
        keys.reserve(_entries.size());
        values.reserve(_entries.size());
        for (const auto& [key, value] : _entries) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    // Replaces the entries by the pairs of the two lists, in list order. Returns the
    // reason when the lists do not make a dictionary: different lengths (the
    // dictionary is left empty) or a repeated key (the entries before the repeat
    // stay). The values are moved out of the list and both lists are emptied: a
    // saved island's ground meshes would otherwise sit in memory twice.
    [[nodiscard]] std::optional<std::string> OnAfterDeserialize() {
        Clear();
        std::optional<std::string> error;
        if (keys.size() != values.size()) {
            error = LengthMismatchMessage(keys.size(), values.size());
        } else {
            for (size_t i = 0; i < keys.size(); ++i) {
                if (!Add(keys[i], std::move(values[i]))) {
                    error = "An item with the same key has already been added (entry " + std::to_string(i) + ").";
                    break;
                }
            }
        }
        keys.clear();
        values.clear();
        return error;
    }

    static std::string LengthMismatchMessage(size_t keyCount, size_t valueCount) {
        return "there are " + std::to_string(keyCount) + " keys and " + std::to_string(valueCount) +
               " values after deserialization. Make sure that both key and value types are serializable.";
    }

    // The transfer lists. Only the serialiser touches them, between the callbacks.
    std::vector<TKey> keys;
    std::vector<TValue> values;

private:
    std::list<Entry> _entries;
    std::unordered_map<TKey, iterator, Hash> _index;
};

// The library's two ready-made kinds.
class SerializableDictionary_IntDouble : public DictionarySerializable<int, double> {};
class SerializableDictionary_StringInt : public DictionarySerializable<std::string, int> {};

}  // namespace Wexmoorly::Collections
