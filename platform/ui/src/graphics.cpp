/*
 * Implements small shared behaviours of the UI components: setters that keep alpha and fill within
 * 0 to 1, the visible part of a filled image, cloning, and a draw item's final colour. Each
 * CloneInto adds a fresh component to the target and copies state field by field, so a newly added
 * field needs its own line there.
 */
#include "platform/runtime/log.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

namespace {
// NaN is tested first because std::clamp would pass it through, its comparisons all being false.
float clamp01(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }
}  // namespace

void CanvasGroup::SetAlpha(float alpha) { _alpha = clamp01(alpha); }

void Image::SetFillAmount(float amount) { _fillAmount = clamp01(amount); }

std::optional<Rect> Image::VisibleRect(const Rect& rect) const {
    if (_type != ImageType::Filled) return rect;
    Rect out = rect;
    switch (_fillMethod) {
        case FillMethod::Horizontal:
            out.size.x = rect.size.x * _fillAmount;
            // Origin 1 pins the fill to the far edge: with min.x 100, width 200 and amount 0.25,
            // the strip is 50 wide and starts at 250.
            if (_fillOrigin == 1) out.min.x = rect.Max().x - out.size.x;
            return out;
        case FillMethod::Vertical:
            out.size.y = rect.size.y * _fillAmount;
            if (_fillOrigin == 1) out.min.y = rect.Max().y - out.size.y;
            return out;
        // For the remaining fill methods no rectangle is offered, and callers must handle nullopt.
        default:
            return std::nullopt;
    }
}

void CanvasGroup::CloneInto(SceneObject& target) const {
    auto& copy = target.AddComponent<CanvasGroup>();
    copy._alpha = _alpha;
    copy._blocksRaycasts = _blocksRaycasts;
}

void Image::CloneInto(SceneObject& target) const {
    auto& copy = target.AddComponent<Image>();
    copyGraphicTo(copy);
    copy._spriteId = _spriteId;
    copy._type = _type;
    copy._fillMethod = _fillMethod;
    copy._fillOrigin = _fillOrigin;
    copy._fillAmount = _fillAmount;
    copy._fillClockwise = _fillClockwise;
    copy._preserveAspect = _preserveAspect;
}

void Text::CloneInto(SceneObject& target) const {
    auto& copy = target.AddComponent<Text>();
    copyGraphicTo(copy);
    copy._text = _text;
    copy._fontSize = _fontSize;
    copy._alignment = _alignment;
    copy._richText = _richText;
    copy._font = _font;
}

void Text::SetFontSize(int size) {
    // A rejected size leaves the previous one in force.
    if (size < 1) {
        Log::Error("ERROR#UI: font size {} of {} must be at least 1", size, Name());
        return;
    }
    _fontSize = size;
}

Color DrawItem::FinalColor() const {
    Color c = graphic ? graphic->GetColor() : Color{};
    c.a *= groupAlpha;
    return c;
}

}  // namespace platform::ui
