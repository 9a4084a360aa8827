#pragma once
// The backpack's capacity and reservation, as the gems see it.
namespace Ostrivale::Game {

class Gem;

class IHeroGemBackpack {
public:
    virtual ~IHeroGemBackpack() = default;
    virtual bool AllowedToReserveGem() const = 0;
    virtual bool IsFull() const = 0;
    virtual void TryToReserveGem(Gem& gem) = 0;
    virtual void ReleaseFromReserve(Gem& gem) = 0;
};

}  // namespace Ostrivale::Game
