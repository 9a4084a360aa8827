#pragma once
// Base of every record kept by the data store: one record per file, as JSON text.
#include <nlohmann/json.hpp>

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Wexmoorly::Utils::Storage {

// Fields keep their declaration order in the text.
using Json = nlohmann::ordered_json;

class DataContainer {
public:
    virtual ~DataContainer() = default;

    virtual std::string StoredFileName() const { return "wexmoorly_storage_data.txt"; }
    virtual bool UseEncryption() const { return false; }

    // The record's stored fields by name.
    virtual Json ToJson() const = 0;
    // Takes the fields present in `json` (an object); absent ones keep their value. False
    // when a field has the wrong type; the store then drops the whole record.
    virtual bool FromJson(const Json& json) = 0;
};

// For FromJson: reads `json[name]` into `field` when present. False when the value has the
// wrong type or, for integers, does not fit.
template <typename T>
bool ReadField(const Json& json, std::string_view name, T& field) {
    const auto it = json.find(std::string(name));
    if (it == json.end()) return true;
    if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean()) return false;
        field = it->template get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        if (it->is_number_unsigned()) {
            const auto value = it->template get<std::uint64_t>();
            if (!std::in_range<T>(value)) return false;
            field = static_cast<T>(value);
        } else if (it->is_number_integer()) {
            const auto value = it->template get<std::int64_t>();
            if (!std::in_range<T>(value)) return false;
            field = static_cast<T>(value);
        } else {
            return false;
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!it->is_number()) return false;
        field = it->template get<T>();
    } else {
        static_assert(std::is_same_v<T, std::string>, "ReadField reads bools, numbers and strings");
        if (!it->is_string()) return false;
        field = it->template get<std::string>();
    }
    return true;
}

}  // namespace Wexmoorly::Utils::Storage
