/*
 * Finds interface elements by name or by a '/'-separated tail of their path, and acts on them only
 * as a player could: a tap through the pointer driver or a push of the on-screen stick. Elements
 * searches the active scene and the persistent one through component lists kept for each name,
 * while ElementsUnder walks one subtree directly. Failures come back as a TapOutcome or false, so
 * the caller decides whether to try again.
 */
#include "autoplay/hands.h"

#include "platform/input/virtual_joystick.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_driver.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_module.h"

namespace autoplay {

const char* Describe(TapOutcome outcome) {
    switch (outcome) {
        case TapOutcome::Sent: return "sent";
        case TapOutcome::NotFound: return "no live interface element has that name";
        case TapOutcome::Ambiguous: return "more than one live interface element has that name";
        case TapOutcome::OffScreen: return "the element is not on screen";
        case TapOutcome::NoInterface: return "the engine runs no interface";
    }
    return "?";
}

namespace {

// Whether `object`'s name and its nearest parents' names read `path` ('/'-separated).
bool endsWithPath(const platform::SceneObject& object, std::string_view path) {
    // The path is compared from its last part upward. "Row/Button" first needs this object to be
    // "Button", then its parent to be "Row"; running out of parents before the path is used up is
    // a mismatch.
    const platform::SceneObject* at = &object;
    for (;;) {
        const auto slash = path.rfind('/');
        const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (!at || at->Name() != last) return false;
        if (slash == std::string_view::npos) return true;
        path = path.substr(0, slash);
        at = at->Parent();
    }
}

// ElementsUnder's walk: the name is read before the components, most objects have
// another one; the order is that of GetComponentsInChildren<RectTransform>().
void collectNamed(const platform::SceneObject& object, std::string_view path, std::string_view last,
                  std::vector<platform::SceneObject*>& found) {
    if (object.Name() == last && endsWithPath(object, path))
        for (const auto& component : object.Components())
            if (!component->IsDestroyed() && dynamic_cast<const platform::ui::RectTransform*>(component.get()))
                found.push_back(const_cast<platform::SceneObject*>(&object));
    // An inactive child hides its whole subtree, which is how the walk leaves out elements that
    // are not showing.
    for (const auto& child : object.Children())
        if (child->ActiveSelf()) collectNamed(*child, path, last, found);
}

}  // namespace

Hands::Named& Hands::named(std::string_view name) const {
    if (auto it = _named.find(name); it != _named.end()) return it->second;
    // The filter outlives this call, so it owns a copy of the path; the string_view may point at
    // text that is gone by the next search.
    const auto keep = [path = std::string(name)](const platform::ui::RectTransform& rect) { return endsWithPath(rect.Object(), path); };
    using Kept = KeptComponents<platform::ui::RectTransform>;
    return _named.emplace(std::string(name), Named{Kept(keep), Kept(keep)}).first->second;
}

std::vector<platform::SceneObject*> Hands::Elements(std::string_view name) const {
    std::vector<platform::SceneObject*> found;
    Named& kept = named(name);
    if (platform::Scene* scene = _engine.ActiveScene())
        for (auto* rect : kept.active.Live(*scene)) found.push_back(&rect->Object());
    for (auto* rect : kept.persistent.Live(_engine.PersistentScene())) found.push_back(&rect->Object());
    return found;
}

std::vector<platform::SceneObject*> Hands::ElementsUnder(const platform::SceneObject& root, std::string_view name) {
    std::vector<platform::SceneObject*> found;
    // collectNamed tests only the children's own active flags, so an inactive root or ancestor has
    // to be ruled out here.
    if (!root.ActiveInHierarchy()) return found;
    const auto slash = name.rfind('/');
    collectNamed(root, name, slash == std::string_view::npos ? name : name.substr(slash + 1), found);
    return found;
}

// Null covers both no match and several; Tap by name tells the two apart.
platform::SceneObject* Hands::Element(std::string_view name) const {
    const auto found = Elements(name);
    return found.size() == 1 ? found.front() : nullptr;
}

TapOutcome Hands::Tap(const platform::SceneObject& element) {
    auto* ui = _engine.Module<platform::ui::UiModule>();
    if (!ui) return TapOutcome::NoInterface;
    // A world-space canvas is on screen once it has its camera (it may get it a frame
    // after it shows); asking the driver before would only log that it has none.
    if (const auto* canvas = element.GetComponentInParent<platform::ui::Canvas>();
        !canvas || (canvas->IsWorldSpace() && !canvas->WorldCamera()))
        return TapOutcome::OffScreen;
    // A refusal by the driver is reported as OffScreen, the same outcome as a missing canvas or
    // camera.
    return platform::ui::PointerDriver(*ui).Tap(element) ? TapOutcome::Sent : TapOutcome::OffScreen;
}

TapOutcome Hands::Tap(std::string_view name) {
    const auto found = Elements(name);
    if (found.empty()) return TapOutcome::NotFound;
    if (found.size() > 1) return TapOutcome::Ambiguous;
    return Tap(*found.front());
}

// The first stick in the active scene is used. False means the amount went nowhere: no scene, no
// stick, or one that is not enabled.
bool Hands::Hold(platform::Vector2 amount) {
    platform::Scene* scene = _engine.ActiveScene();
    if (!scene) return false;
    const auto sticks = _sticks.Live(*scene);
    platform::VirtualJoystick* stick = sticks.empty() ? nullptr : sticks.front();
    if (!stick || !stick->IsActiveAndEnabled()) return false;
    stick->SetAmount(amount);
    return true;
}

}  // namespace autoplay
