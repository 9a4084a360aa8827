#pragma once
// What the player may look at to plan: the game scene's records and layout, read
// through the scene's container, never changed. Everything here is a read; acting goes
// through Hands.
#include "autoplay/routes.h"
#include "platform/math/types.h"

#include <optional>
#include <typeinfo>
#include <vector>

namespace platform {
class Engine;
class Scene;
class SceneObject;
namespace di {
class Container;
}
}  // namespace platform

namespace Ostrivale::Game {
class HeroFacade;
}  // namespace Ostrivale::Game

namespace autoplay {

class GameView {
public:
    explicit GameView(platform::Engine& engine) : _engine(engine) {}

    // The game scene's container while the game scene stands, else null.
    platform::di::Container* Scene() const;
    template <typename T>
    T* Find() const;

    Ostrivale::Game::HeroFacade* Hero() const;
    std::optional<platform::Vector3> HeroPosition() const;

    // Ground of an open island part, or an open bridge, and clear of trees, stones and
    // stall stands.
    bool IsWalkable(GridCell cell) const;
    bool IsPartOpen(int aidIndex) const;
    int PartCount() const;
    // The island part a cell belongs to; nullopt off the parts.
    std::optional<int> PartOf(GridCell cell) const;
    // The way there over walkable cells (see FindRoute); empty when there is none.
    std::vector<platform::Vector3> RouteTo(platform::Vector3 to) const;

    // The interface windows queued now, the shown one first.
    std::vector<platform::SceneObject*> Windows() const;

private:
    void* resolve(const std::type_info& type) const;

    platform::Engine& _engine;
};

}  // namespace autoplay

template <typename T>
T* autoplay::GameView::Find() const {
    return static_cast<T*>(resolve(typeid(T)));
}
