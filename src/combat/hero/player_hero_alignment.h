#pragma once

#include "data/enums/alignment_status.h"
#include "foundation/singletons/singleton_object.h"

// Where traps put their statuses on the run's heroes: on the whole party in the endless mode, else on the hero in play.
class PlayerHeroAlignment : public SingletonObject<PlayerHeroAlignment> {
public:
    static PlayerHeroAlignment& getInstance() { return SingletonObject::getInstance("PlayerHeroAlignment"); }

    void Inflict(AlignmentStatus status, float time);
};
