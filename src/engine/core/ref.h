#pragma once

#include <concepts>
#include <cstdint>
#include <functional>

#include "engine/core/shared.h"

// Whether the object that lived in a slot at some generation still does. Slots are reused but never freed.
class Life {
public:
    Life() = default;
    bool IsAlive() const { return *m_Slot == m_Generation; }
    // What IsAlive reads, for a loop over many handles to ask for it ahead of time.
    const void* Address() const { return m_Slot; }
    bool operator==(const Life&) const = default;

private:
    friend class Object;
    static constexpr uint32_t kNobody = 1;

    const uint32_t* m_Slot = &kNobody;
    uint32_t m_Generation = 0;
};

// Anything that a Ref can point at: nodes, components, and plain objects that own callbacks or tasks.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { EndLife(); }

    // Unique within the app, and the same in every run with the same seed and input.
    int InstanceId() const { return m_InstanceId; }
    Life GetLife() const { return m_Life; }

protected:
    // Turns every Ref false ahead of the destructor.
    void EndLife();

private:
    Life m_Life;
    int m_InstanceId;
};

// A checked handle: false once the object is destroyed, and throwing when followed after that.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) : m_Object(object), m_Life(object ? object->GetLife() : Life{}) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& object) : Ref(&object) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : m_Object(other.Get()), m_Life(other.GetLife()) {}

    explicit operator bool() const { return m_Life.IsAlive(); }
    T& operator*() const {
        if (!m_Life.IsAlive()) [[unlikely]]
            ThrowNullReference(__PRETTY_FUNCTION__);
        return *m_Object;
    }
    T* operator->() const { return &**this; }

    // Null when empty or dead. Good until the end of the frame.
    T* Get() const { return m_Life.IsAlive() ? m_Object : nullptr; }
    Life GetLife() const { return m_Life; }

    // The same object as a subclass, or none when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    // A dead handle equals an empty one.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* m_Object = nullptr;
    Life m_Life;
};

template <std::derived_from<Object> T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;
