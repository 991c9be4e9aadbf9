#pragma once

#include <concepts>
#include <cstdint>

class Component;

// The hooks that cost something to deliver. The engine only visits the components that override them.
enum class Hook : uint8_t {
    Start,
    Update,
    LateUpdate,
    FixedUpdate,
    EndOfFrame,
    Trigger,
    TriggerStay,
    Collision,
    CollisionStay
};

// Update to EndOfFrame each have a list of subscribers.
inline constexpr int kTickHookCount = 4;
constexpr int TickIndex(Hook hook) {
    return static_cast<int>(hook) - static_cast<int>(Hook::Update);
}

using HookSet = uint16_t;
constexpr HookSet HookBit(Hook hook) {
    return static_cast<HookSet>(1 << static_cast<int>(hook));
}

template <class Pointer>
inline constexpr bool kBelongsToComponent = false;
template <class Signature>
inline constexpr bool kBelongsToComponent<Signature Component::*> = true;

// An override that is not public cannot be named here, which gives the same answer.
#define GV_OVERRIDES(name) !requires { requires kBelongsToComponent<decltype(&T::name)>; }

template <class T>
constexpr HookSet HooksOf() {
    const auto bit = [](Hook hook, bool overridden) { return overridden ? HookBit(hook) : 0; };
    return bit(Hook::Start, GV_OVERRIDES(OnStart)) | bit(Hook::Update, GV_OVERRIDES(Update)) |
           bit(Hook::LateUpdate, GV_OVERRIDES(LateUpdate)) | bit(Hook::FixedUpdate, GV_OVERRIDES(FixedUpdate)) |
           bit(Hook::EndOfFrame, GV_OVERRIDES(OnEndOfFrame)) |
           bit(Hook::Trigger, GV_OVERRIDES(OnTriggerEnter) || GV_OVERRIDES(OnTriggerExit)) |
           bit(Hook::TriggerStay, GV_OVERRIDES(OnTriggerStay)) |
           bit(Hook::Collision, GV_OVERRIDES(OnCollisionEnter) || GV_OVERRIDES(OnCollisionExit)) |
           bit(Hook::CollisionStay, GV_OVERRIDES(OnCollisionStay));
}

#undef GV_OVERRIDES
