/*
 * Makes the hero flash when something is collected: the full shine appears at once and then fades
 * to the start material over ShineSeconds. Every step of the fade calls showBlend, which builds a
 * new blended material and puts it on the renderer.
 */
#include "game/hero/hero_ground_particles_controller.h"

#include "platform/motion/tweens.h"
#include "platform/runtime/engine.h"

namespace Ostrivale::Game {
namespace {

platform::Color lerp(const platform::Color& a, const platform::Color& b, float k) {
    return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a + (b.a - a.a) * k};
}

}  // namespace

void HeroShiningController::SetTemplateParts(platform::MeshRenderer* meshRenderer, platform::MaterialPtr shineMat,
                                             platform::MaterialPtr startMat) {
    _meshRenderer = meshRenderer;
    _shineMat = std::move(shineMat);
    _startMat = std::move(startMat);
}

void HeroShiningController::showBlend(float k) {
    platform::MeshRenderer* renderer = _meshRenderer.Get();
    if (!renderer || !_shineMat || !_startMat) return;
    // A material of the hero's own, each property between the two.
    auto blend = _startMat->Clone(_startMat->Name() + " shine");
    // Properties that the shine material doesn't list keep the clone's start values. For the
    // listed ones k 0 is the start and 1 the shine: from 2 to 4, k 0.25 gives 2.5.
    for (const auto& [name, shine] : _shineMat->Colors()) blend->SetColor(name, lerp(_startMat->GetColor(name, shine), shine, k));
    for (const auto& [name, shine] : _shineMat->Floats()) {
        const float start = _startMat->GetFloat(name, shine);
        blend->SetFloat(name, start + (shine - start) * k);
    }
    renderer->SetSharedMaterial(blend);
}

void HeroShiningController::OnHeroCollectedSomething() {
    // A new pick-up restarts the fade; two running at once would overwrite each other's material.
    _seq.Kill();
    showBlend(1.0f);
    if (!_tweens) return;
    _seq = _tweens->Float(1.0f, 0.0f, ShineSeconds, [this](float k) { showBlend(k); });
    _seq.SetEase(platform::Ease::OutSine).SetOwner(*this);
}

}  // namespace Ostrivale::Game
