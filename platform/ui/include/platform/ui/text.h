#pragma once
// A text label. The string is kept verbatim, rich-text tags included
// ("<color=yellow>", "<size=38>", "<sprite=0>"); the renderer interprets them.
#include "platform/ui/graphic.h"

#include <string>

namespace platform::ui {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
public:
    void AddTo(ElementParts& parts) const override {
        if (!parts.graphic && Enabled()) {
            parts.graphic = this;
            parts.text = this;
        }
    }

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    int FontSize() const { return _fontSize; }
    // Sizes below 1 are refused with an error log.
    void SetFontSize(int size);
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    bool RichText() const { return _richText; }
    void SetRichText(bool rich) { _richText = rich; }
    // Empty: the renderer's default font.
    const std::string& Font() const { return _font; }
    void SetFont(std::string font) { _font = std::move(font); }

    void CloneInto(SceneObject& target) const override;

private:
    std::string _text;
    int _fontSize = 14;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _richText = true;
    std::string _font;
};

}  // namespace platform::ui
