#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine
{

class GameObject;

// Object templates by resource path ("Prefabs/CommonPopup"). A builder fills the root object
// that World::Instantiate made for it (named after the path's last part plus "(Clone)"):
// it adds the children and components and sets their fields. Register a template from the
// file of its class:
//     static engine::TemplateRegistration s_template("Prefabs/CommonPopup", &BuildCommonPopup);
class TemplateRegistry
{
public:
    using Builder = std::function<void(GameObject& root)>;

    static TemplateRegistry& Instance();

    // Replaces an earlier builder of the same path.
    void Register(std::string path, Builder builder);
    void Unregister(std::string_view path);
    bool Has(std::string_view path) const { return Find(path) != nullptr; }
    const Builder* Find(std::string_view path) const;
    // Every registered path, sorted.
    std::vector<std::string> Paths() const;

    // "Prefabs/Work" -> "Work": the name the template's copies are named after.
    static std::string TemplateName(std::string_view path);

private:
    std::unordered_map<std::string, Builder> m_builders;
};

struct TemplateRegistration
{
    TemplateRegistration(std::string path, TemplateRegistry::Builder builder)
    {
        TemplateRegistry::Instance().Register(std::move(path), std::move(builder));
    }
};

} // namespace engine
