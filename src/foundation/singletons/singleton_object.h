#pragma once

#include "engine/core/services.h"
#include "engine/scene/component.h"

// The single instance of a component type, or none: before it is made, and once it is destroyed.
template <class T>
Ref<T>& InstanceOf() {
    return Services::Get<Ref<T>>();
}

// For a creation hook: makes `self` the instance. If there is another already, `self` destroys its own node and the
// answer is false.
template <class T>
bool ClaimInstance(T& self) {
    Ref<T>& instance = InstanceOf<T>();
    if (!instance) instance = self;
    if (instance != &self) self.GetNode().Destroy();
    return instance == &self;
}

// The base of managers that need hooks or routines: made on first use, on a node of their own, and kept to the end of
// the app. A manager that needs neither is a plain class behind Services::Get.
template <class T>
class SingletonObject : public Component {
public:
    static T& getInstance(std::string_view name) {
        return InstanceOf<T>() ? *InstanceOf<T>() : Node::Create(name).Add<T>();
    }

    void OnCreate() override {
        if (ClaimInstance(static_cast<T&>(*this))) GetNode().KeepAcrossScenes();
    }

protected:
    bool IsInstance() const { return InstanceOf<T>().Get() == this; }
};
