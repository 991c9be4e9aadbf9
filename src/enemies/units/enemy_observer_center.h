#pragma once

#include "foundation/events/named_events.h"
#include "foundation/singletons/singleton_object.h"

class EnemyController;

// Where enemies post their appearance, death and expiry, and loot boxes and fences their end (the enemy names of
// NotificationKey). The run scene counts live enemies and kills from it; groups count their own members. It outlives
// scenes, so every observer removes itself when it goes.
class EnemyObserverCenter : public SingletonObject<EnemyObserverCenter>, public NamedEvents<EnemyController&> {
public:
    static EnemyObserverCenter& DefaultCenter() { return getInstance("Default Enemy Observer Center"); }
};
