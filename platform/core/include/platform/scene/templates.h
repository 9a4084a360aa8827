#pragma once
// Named templates: a builder of an object tree with its components and their settings,
// looked up by name (designer data refers to templates by name).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class SceneObject;

class Templates {
public:
    // The builder fills `root` (already named after the template): components, children.
    using Builder = std::function<void(SceneObject& root)>;

    void Register(std::string name, Builder builder);
    bool Has(std::string_view name) const;
    std::vector<std::string> Names() const;
    // A new object tree, not yet live in any scene; nullptr with an error log if unknown.
    std::unique_ptr<SceneObject> Build(std::string_view name) const;

private:
    std::map<std::string, Builder, std::less<>> _builders;
};

}  // namespace platform
