#pragma once
// The interface components of one element, gathered in a single pass over its
// components: the layout and the draw walk read them for every element every frame.
#include "platform/scene/component.h"

namespace platform {
class SceneObject;
}

namespace platform::ui {

class RectTransform;
class CanvasGroup;
class Graphic;
class Image;
class Text;
class LayoutGroup;
class Canvas;

struct ElementParts {
    const RectTransform* rect = nullptr;
    const CanvasGroup* group = nullptr;     // enabled ones only
    const Graphic* graphic = nullptr;       // enabled ones only
    const Image* image = nullptr;           // the graphic, when it is an image
    const Text* text = nullptr;             // the graphic, when it is a text
    const LayoutGroup* layout = nullptr;    // enabled ones only
    const Canvas* canvas = nullptr;
};

// Base of the model's components: each one fills in its own slot (the first of a kind
// on an object wins, as GetComponent would find it).
class ElementPart : public Component {
public:
    virtual void AddTo(ElementParts& parts) const = 0;
};

ElementParts PartsOf(const SceneObject& object);

}  // namespace platform::ui
