/*
 * Keeps the registry of templates and builds nodes from them. Registrars only note a function; the
 * first look-up runs them all and so fills the map. Instantiate builds under a dormant root, so
 * that hooks wait for the finished object.
 */
#include "engine/scene/template.h"

#include <map>

#include "engine/core/guard.h"
#include "engine/core/services.h"

namespace {

// A local static, because registrars in other source files may be constructed before this file's
// own globals.
std::vector<void (*)()>& Registrars() {
    static std::vector<void (*)()> registrars;
    return registrars;
}

struct IgnoringCase {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 'a' - 'A') : c; };
        return std::ranges::lexicographical_compare(a, b, {}, lower, lower);
    }
};

struct Registry {
    std::map<std::string, Template, IgnoringCase> templates;
    bool filled = false;
};

auto& GetTemplates() {
    Registry& registry = Services::Get<Registry>();
    // The flag is set before the loop because the registering functions come back here through
    // Register, which would otherwise recurse without end.
    if (!std::exchange(registry.filled, true)) {
        for (const auto registerTemplates : Registrars()) Guarded(nullptr, "the templates", registerTemplates);
    }
    return registry.templates;
}

}  // namespace

Node& Template::Instantiate(const Placement& placement) const {
    Node& root = Node::Create(Name(), placement.parent);
    // Already dormant means that an object around this one is still being built, and awakening is
    // left to that one.
    const bool nested = std::exchange(root.m_Dormant, true);
    root.PropagateActive();
    try {
        m_Build(root);
    } catch (...) {
        root.DestroyNow();
        throw;
    }
    if (placement.position) root.SetPosition(*placement.position);
    if (placement.rotation) root.SetRotation(*placement.rotation);
    if (placement.switchedOff) root.SetActive(false);
    if (!nested) root.Awaken();
    return root;
}

Node& Template::Prototype() const {
    if (!m_Prototype) {
        std::unique_ptr<Node> root(new Node);
        root->m_Name = Name();
        root->m_Dormant = true;
        m_Build(*root);
        // Stored only after the builder returns: if it throws, the next call builds afresh.
        m_Prototype = std::move(root);
    }
    return *m_Prototype;
}

namespace Templates {

Registrar::Registrar(void (*registerTemplates)()) {
    Registrars().push_back(registerTemplates);
}

void Register(std::string path, Template::Builder build) {
    // Replacing assigns into the existing entry, so pointers from Find stay valid, but its cached
    // prototype is freed.
    GetTemplates().insert_or_assign(path, Template(path, std::move(build)));
}

const Template* Find(std::string_view path) {
    const auto& templates = GetTemplates();
    const auto found = templates.find(path);
    return found == templates.end() ? nullptr : &found->second;
}

std::vector<const Template*> All() {
    std::vector<const Template*> all;
    for (const auto& [path, entry] : GetTemplates()) all.push_back(&entry);
    return all;
}

}  // namespace Templates
