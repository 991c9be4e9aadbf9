/*
 * Keeps one event per message name in a table held by Services. Adding a receiver creates the
 * event for its name, while posting or removing under a name nobody has joined does nothing.
 */
#include "engine/scene/message_bus.h"

#include "engine/core/guard.h"
#include "engine/core/services.h"

namespace MessageBus {
namespace {

struct Channels {
    std::map<std::string, Event<const Message&>, std::less<>> byName;
};

Event<const Message&>* FindChannel(std::string_view name) {
    auto& channels = Services::Get<Channels>().byName;
    const auto found = channels.find(name);
    return found == channels.end() ? nullptr : &found->second;
}

}  // namespace

void AddReceiver(const Object& owner, std::string_view name, Action<const Message&> receive) {
    auto& channel = Services::Get<Channels>().byName[std::string(name)];
    // The owner's address is the key, so RemoveReceiver needs only the owner and the name to find
    // this entry.
    channel.Set(&owner, [&owner, receive = std::move(receive)](const Message& message) {
        Guarded(&owner, message.name, [&] { receive(message); });
    });
}

void RemoveReceiver(const Object* owner, std::string_view name) {
    if (auto* channel = FindChannel(name)) channel->Remove(owner);
}

void Post(std::string_view name, Ref<Object> sender, MessageData data) {
    if (auto* channel = FindChannel(name)) (*channel)({name, sender, std::move(data)});
}

}  // namespace MessageBus
