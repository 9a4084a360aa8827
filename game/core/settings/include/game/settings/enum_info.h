#pragma once
// What the data loader needs to know about an enumeration stored as an int in the
// designer data: its name for messages and the values that are members.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace Ostrivale::Game::Data {

template <typename E>
struct EnumInfo;  // specialised next to each enumeration: Name, Values

template <typename E>
concept DataEnum = requires {
    EnumInfo<E>::Name;
    EnumInfo<E>::Values;
};

template <DataEnum E>
bool IsEnumMember(int value) {
    const auto& values = EnumInfo<E>::Values;
    return std::any_of(values.begin(), values.end(), [&](E e) { return static_cast<int>(e) == value; });
}

// The enumeration's own name, without its namespaces.
template <DataEnum E>
constexpr std::string_view EnumName() {
    constexpr std::string_view name = EnumInfo<E>::Name;
    const auto cut = name.rfind("::");
    return cut == std::string_view::npos ? name : name.substr(cut + 2);
}

template <DataEnum E>
std::string EnumValueList() {
    std::string text;
    for (E e : EnumInfo<E>::Values) {
        if (!text.empty()) text += ", ";
        text += std::to_string(static_cast<int>(e));
    }
    return text;
}

}  // namespace Ostrivale::Game::Data

#define OV_DATA_ENUM(Type, ...)                                                       \
    template <>                                                                       \
    struct Ostrivale::Game::Data::EnumInfo<Type> {                                    \
        static constexpr std::string_view Name = #Type;                               \
        static constexpr auto Values = std::to_array<Type>({__VA_ARGS__});            \
    }
