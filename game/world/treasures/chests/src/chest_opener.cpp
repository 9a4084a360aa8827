/*
 * Swings a chest lid open with a bouncing tween and snaps it shut; Open runs Close first, so a
 * repeated call starts again from the closed pose instead of stacking a second tween.
 */
#include "game/treasures/chest_opener.h"

#include "platform/scene/transform.h"

namespace Ostrivale::Game {

void ChestOpener::Inject(platform::Tweens& tweens) { _tweens = &tweens; }

void ChestOpener::SetTemplateParts(platform::Transform* chestTop, platform::Vector3 openAngle) {
    _chestTop = platform::Weak<platform::Transform>(chestTop);
    _openAngle = openAngle;
}

void ChestOpener::Close() {
    if (_sequence.IsActive()) _sequence.Kill();
    if (platform::Transform* top = _chestTop.Get()) top->SetLocalRotation(platform::math::FromEuler(platform::Vector3(0.0f)));
}

void ChestOpener::Open() {
    Close();
    platform::Transform* top = _chestTop.Get();
    // Close has already run, so without tweens the lid simply stays shut.
    if (!top || !_tweens) return;
    // The lid's object is the tween's target: the tween goes with the chest.
    _sequence = _tweens->Rotate(*top, _openAngle, OpenSeconds).SetEase(platform::Ease::OutBounce);
    _sequence.Play();
}

}  // namespace Ostrivale::Game
