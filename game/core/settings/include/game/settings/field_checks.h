#pragma once
// Checks a record attaches to its fields in `VisitFields`; each returns the reason a
// value is wrong, or nothing.
#include <fmt/format.h>

#include <optional>
#include <string>

namespace Ostrivale::Game::Data {

template <typename T>
struct Range {
    T Min;
    T Max;
    std::optional<std::string> operator()(const T& v) const {
        if (v < Min || v > Max) return fmt::format("{} is outside {} .. {}", v, Min, Max);
        return std::nullopt;
    }
};

template <typename T>
struct AtLeast {
    T Min;
    std::optional<std::string> operator()(const T& v) const {
        if (v < Min) return fmt::format("{} is below {}", v, Min);
        return std::nullopt;
    }
};

template <typename T>
struct Above {
    T Min;
    std::optional<std::string> operator()(const T& v) const {
        if (!(v > Min)) return fmt::format("{} must be above {}", v, Min);
        return std::nullopt;
    }
};

// A field the record may leave out: it then keeps its built-in default, unchecked.
struct Optional {
    template <typename T>
    std::optional<std::string> operator()(const T&) const {
        return std::nullopt;
    }
};

// A string or list that must hold something.
struct NotEmpty {
    template <typename T>
    std::optional<std::string> operator()(const T& v) const {
        if (v.empty()) return std::string("must not be empty");
        return std::nullopt;
    }
};

}  // namespace Ostrivale::Game::Data
