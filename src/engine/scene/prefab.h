#pragma once

#include "engine/scene/pool.h"

// Logs the error of a template that must exist and does not.
void ReportMissingTemplate(std::string_view path);

// A handle to a template whose root carries a T (or to any template, as Prefab<Node>), or to none.
template <class T = Node>
class Prefab {
public:
    Prefab() = default;
    Prefab(std::nullptr_t) {}
    explicit Prefab(const Template* source) : m_Source(source) {}
    template <class U>
        requires std::is_same_v<T, Node> || std::derived_from<U, T>
    Prefab(const Prefab<U>& other) : m_Source(other.Source()) {}

    // None when there is no such template or its root has no T. Load also logs that as an error.
    static Prefab Find(std::string_view path) {
        const Template* source = Templates::Find(path);
        return source && On(source->Prototype()) ? Prefab(source) : Prefab();
    }
    static Prefab Load(std::string_view path) {
        const Prefab found = Find(path);
        if (!found) ReportMissingTemplate(path);
        return found;
    }

    // The same template, or none when its root has no U.
    template <class U>
    Prefab<U> As() const {
        return m_Source && m_Source->Prototype().template Get<U>() ? Prefab<U>(m_Source) : Prefab<U>();
    }

    explicit operator bool() const { return m_Source != nullptr; }
    bool operator==(const Prefab&) const = default;
    const Template* Source() const { return m_Source; }
    std::string_view Name() const { return Checked().Name(); }
    // The prototype: what the builder set, before any hook has run.
    T* operator->() const { return &*On(Checked().Prototype()); }

    T& Instantiate(const Placement& placement = {}) const { return *On(Checked().Instantiate(placement)); }

    void CreatePool(const PoolOptions& options) const { Pool::Create(Checked(), options); }
    // From the pool; none when its hard limit is reached.
    Ref<T> Spawn(Vec2 position, float rotation = 0, Node* parent = nullptr) const {
        const Ref<Node> node = Pool::Spawn(Checked(), position, rotation, parent);
        return node ? On(*node) : Ref<T>();
    }

private:
    static Ref<T> On(Node& root) {
        if constexpr (std::is_same_v<T, Node>) {
            return root;
        } else {
            return root.Get<T>();
        }
    }

    const Template& Checked() const {
        if (!m_Source) ThrowNullReference(__PRETTY_FUNCTION__);
        return *m_Source;
    }

    const Template* m_Source = nullptr;
};
