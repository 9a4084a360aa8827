#pragma once
// An image: a sprite (by id; empty draws a plain coloured rectangle) with an optional
// fill that shows only a part of it, for bars and radial timers.
#include "platform/ui/graphic.h"
#include "platform/ui/rect.h"

#include <optional>
#include <string>

namespace platform::ui {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Where a fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
// Radial: 0 bottom, 1 right, 2 top, 3 left (Radial90: the corner counted the same way
// from the bottom-left).
using FillOrigin = int;

class Image : public Graphic {
public:
    void AddTo(ElementParts& parts) const override {
        if (!parts.graphic && Enabled()) {
            parts.graphic = this;
            parts.image = this;
        }
    }

    const std::string& SpriteId() const { return _spriteId; }
    void SetSprite(std::string spriteId) { _spriteId = std::move(spriteId); }

    ImageType Type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    FillOrigin GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin origin) { _fillOrigin = origin; }
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }

    float FillAmount() const { return _fillAmount; }
    // Clamped to 0..1; NaN (a 0 / 0 ratio) counts as 0.
    void SetFillAmount(float amount);

    // For linear fills of a filled image: the part of `rect` that shows. nullopt for the
    // radial methods (the renderer cuts those as a fan); `rect` for images that are not
    // filled.
    std::optional<Rect> VisibleRect(const Rect& rect) const;

    void CloneInto(SceneObject& target) const override;

private:
    std::string _spriteId;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    FillOrigin _fillOrigin = 0;
    float _fillAmount = 1.0f;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
};

}  // namespace platform::ui
