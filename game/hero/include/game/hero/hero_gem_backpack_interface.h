#pragma once
// The backpack's capacity and reservation, as the gems see it.
#include "platform/math/types.h"

namespace Ostrivale::Game {

class Gem;

class IHeroGemBackpack {
public:
    virtual ~IHeroGemBackpack() = default;
    virtual bool AllowedToReserveGem() const = 0;
    virtual bool IsFull() const = 0;
    virtual void TryToReserveGem(Gem& gem) = 0;
    virtual void ReleaseFromReserve(Gem& gem) = 0;
    // Where the next carried gem will sit: a flying gem heads there and follows it as the
    // hero moves.
    virtual platform::Vector3 GetNextGemWorldPos() const = 0;
};

}  // namespace Ostrivale::Game
