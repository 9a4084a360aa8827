#pragma once
#include <string>
#include <typeindex>
#include <typeinfo>

namespace platform {

// Readable name of a type for error messages ("Ostrivale::Game::GroundManager").
std::string TypeName(const std::type_index& type);

template <typename T>
std::string TypeNameOf() {
    return TypeName(typeid(T));
}

}  // namespace platform
