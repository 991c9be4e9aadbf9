#pragma once

#include <any>
#include <map>
#include <string>

#include "engine/core/callback.h"

using MessageData = std::map<std::string, std::any, std::less<>>;

struct Message {
    std::string_view name;
    Ref<Object> sender;
    MessageData data;

    // The entry under `key`, or `fallback` when there is none of that type.
    template <class T>
    T Get(std::string_view key, T fallback = {}) const {
        const auto entry = data.find(key);
        const T* value = entry == data.end() ? nullptr : std::any_cast<T>(&entry->second);
        return value ? *value : fallback;
    }
};

// Named messages between objects that do not know each other. Receivers are called in the order they joined, may join,
// leave and post during a post, and leave by themselves when destroyed.
namespace MessageBus {

void AddReceiver(const Object& owner, std::string_view name, Action<const Message&> receive);
void RemoveReceiver(const Object* owner, std::string_view name);
void Post(std::string_view name, Ref<Object> sender = {}, MessageData data = {});

// `receive` is a lambda or a member function of the owner, taking the message or nothing. An owner has one receiver for
// a name: a second replaces the first.
template <class Owner, class Function>
void AddReceiver(Owner* owner, std::string_view name, Function receive) {
    AddReceiver(*owner, name, [bound = Bind(owner, std::move(receive))](const Message& message) mutable {
        if constexpr (std::is_invocable_v<decltype(bound)&, const Message&>) {
            bound(message);
        } else {
            bound();
        }
    });
}

}  // namespace MessageBus
