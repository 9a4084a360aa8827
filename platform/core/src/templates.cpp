/*
 * Maps names to builder functions and makes a new object tree from the chosen one on request.
 */
#include "platform/scene/templates.h"

#include "platform/runtime/log.h"
#include "platform/scene/scene_object.h"

namespace platform {

// Registering a name again replaces its earlier builder.
void Templates::Register(std::string name, Builder builder) { _builders[std::move(name)] = std::move(builder); }

bool Templates::Has(std::string_view name) const { return _builders.find(name) != _builders.end(); }

std::vector<std::string> Templates::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, _] : _builders) names.push_back(name);
    return names;
}

std::unique_ptr<SceneObject> Templates::Build(std::string_view name) const {
    auto it = _builders.find(name);
    if (it == _builders.end()) {
        Log::Error("ERROR#Templates: no template named \"{}\"", name);
        return nullptr;
    }
    // The root carries the template's name, and the builder fills it in place. The caller owns the
    // result, which is not yet in a scene.
    auto root = std::make_unique<SceneObject>(std::string(name));
    it->second(*root);
    return root;
}

}  // namespace platform
