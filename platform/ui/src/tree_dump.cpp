/*
 * Writes the UI tree as text, one line per item that UiModule::Walk visits, indented two spaces
 * per depth level. Each line holds the path from the canvas object, a rectangle and then optional
 * notes, most of which appear only when they differ from the plain case. Numbers are rounded to
 * keep the output steady against tiny float differences.
 */
#include "platform/ui/tree_dump.h"

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_module.h"

#include <fmt/format.h>

#include <cmath>

namespace platform::ui {

namespace {

// Two decimals at most, no trailing zeros, and never "-0".
std::string number(float v) {
    const double rounded = std::nearbyint(static_cast<double>(v) * 100.0) / 100.0;
    // Adding 0.0 turns negative zero into zero: -0.004 rounds to -0, and prints as "0".
    return fmt::format("{:g}", rounded + 0.0);
}

std::string pathOf(const SceneObject& object, const SceneObject& canvasObject) {
    std::string path = object.Name();
    // Names are put in front while climbing, and the walk ends at the canvas object, whose name
    // comes first. Ancestors above the canvas are left out.
    for (const SceneObject* o = &object; o != &canvasObject && o->Parent(); o = o->Parent()) path = o->Parent()->Name() + "/" + path;
    return path;
}

Rect shownRect(const DrawItem& item, Vector2 screen) {
    // Screen-space items are shown in screen units. World-space ones use their projected bounds,
    // or canvas units when there is no camera to project with.
    if (!item.worldSpace) return item.screenRect;
    const Camera* camera = item.canvas->WorldCamera();
    if (!camera) return item.canvasRect;
    return layout::ProjectedBounds(*camera, item.worldCorners, screen);
}

}  // namespace

std::string DumpTree(const UiModule& ui) {
    std::string out;
    const Vector2 screen = ui.ScreenSize();
    ui.Walk([&](const DrawItem& item) {
        const Rect r = shownRect(item, screen);
        std::string line(static_cast<size_t>(item.depth) * 2, ' ');
        line += pathOf(*item.object, item.canvas->Object());
        if (item.depth == 0 && item.worldSpace) line += " (world)";
        line += fmt::format("  rect=({}, {}, {}, {})", number(r.min.x), number(r.min.y), number(r.size.x), number(r.size.y));
        if (item.image) {
            line += fmt::format(" image=\"{}\"", item.image->SpriteId());
            if (item.image->Type() == ImageType::Filled) line += " fill=" + number(item.image->FillAmount());
        }
        if (item.text) line += fmt::format(" text=\"{}\"", item.text->GetText());
        if (item.groupAlpha < 1.0f) line += " alpha=" + number(item.groupAlpha);
        if (!item.blocksRaycasts) line += " passes-pointer";
        for (const auto& c : item.object->Components())
            if (const auto* details = dynamic_cast<const IDumpDetails*>(c.get()); details && c->Enabled())
                line += " " + details->DumpDetails();
        out += line + "\n";
    });
    return out;
}

}  // namespace platform::ui
