#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

// Where a new object goes. The position is in the world; without one the object sits where its builder put it, relative
// to its parent.
struct Placement {
    std::optional<Vec2> position;
    std::optional<float> rotation;
    Node* parent = nullptr;
    bool switchedOff = false;
};

// A recipe for a scene object: a function that builds it, known by a resource path whose case is ignored.
class Template {
public:
    using Builder = std::function<void(Node&)>;

    Template(std::string path, Builder build) : m_Path(std::move(path)), m_Build(std::move(build)) {}

    const std::string& Path() const { return m_Path; }
    // The last part of the path, which the copies are named after.
    std::string_view Name() const { return std::string_view(m_Path).substr(m_Path.rfind('/') + 1); }

    // Builds a copy, then runs its creation and enable hooks. Called from another builder with a parent in the object
    // being built, the copy's hooks wait for that object.
    Node& Instantiate(const Placement& placement = {}) const;
    // Runs the builder alone, for another builder that adds to what this one makes.
    void BuildOn(Node& root) const { m_Build(root); }
    // A copy that is in no scene and whose hooks never run, for reading the values that the builder sets.
    Node& Prototype() const;

private:
    std::string m_Path;
    Builder m_Build;
    mutable std::unique_ptr<Node> m_Prototype;
};

namespace Templates {

// Adds a template to the running app, or replaces one.
void Register(std::string path, Template::Builder build);
// Null when there is none.
const Template* Find(std::string_view path);
// Every template, by path.
std::vector<const Template*> All();

// A builder that takes a component gets it added to the root first.
template <class T>
Template::Builder Typed(void (*build)(T&)) {
    if constexpr (std::is_same_v<T, Node>) {
        return build;
    } else {
        return [build](Node& root) { build(root.Add<T>()); };
    }
}

// Runs at each app's first look-up. The macros below make these.
struct Registrar {
    explicit Registrar(void (*registerTemplates)());
};

}  // namespace Templates

#define GV_JOIN_(a, b) a##b
#define GV_JOIN(a, b) GV_JOIN_(a, b)

// GV_TEMPLATES(RegisterEnemies): a function that calls Templates::Register for each row of a family.
#define GV_TEMPLATES(...) static const Templates::Registrar GV_JOIN(kRegistrar, __COUNTER__)(__VA_ARGS__)

// GV_TEMPLATE("Prefabs/Utils/Toast", BuildToast), where the builder is void(Toast&) or void(Node&).
#define GV_TEMPLATE(path, ...) GV_TEMPLATES([] { Templates::Register(path, Templates::Typed(__VA_ARGS__)); })
