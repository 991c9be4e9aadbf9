#pragma once

#include "engine/core/shared.h"
#include "engine/scene/component.h"

class Rig;
struct HeroModel;

// The pose template of a hero, "Anim" + its name code, that hero screens show: a figure and its record.
class HeroAnimHolder : public Component {
public:
    Ref<Rig> m_Anim;
    Shared<HeroModel> m_HeroData;
};
