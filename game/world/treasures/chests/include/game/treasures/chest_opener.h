#pragma once
// Springs a chest's lid open, or shuts it at once.
#include "platform/math/types.h"
#include "platform/motion/tween.h"
#include "platform/motion/tweens.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"

namespace Ostrivale::Game {

class ChestOpener final : public platform::Component {
public:
    static constexpr float OpenSeconds = 0.5f;

    void Inject(platform::Tweens& tweens);
    // Template parts: the lid and its local angles when open.
    void SetTemplateParts(platform::Transform* chestTop, platform::Vector3 openAngle);

    // Stops a running lid tween and sets the lid shut.
    void Close();
    // Shuts, then bounces the lid open the shortest way round.
    void Open();

    platform::Transform* ChestTop() const { return _chestTop.Get(); }

private:
    platform::Tweens* _tweens = nullptr;
    platform::Weak<platform::Transform> _chestTop;
    platform::Vector3 _openAngle{0.0f};
    platform::Tween _sequence;
};

}  // namespace Ostrivale::Game
