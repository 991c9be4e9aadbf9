#include "rules/heroes/hero_status.h"

// TODO(rules): weigh the hero's costs against what the player holds.
namespace OfflineLogic {

HeroLevelUpStatus CheckLevelUpStatus(const HeroModel&) {
    return {};
}

HeroEvolveStatus CheckEvolveStatus(const HeroModel&) {
    return {};
}

}  // namespace OfflineLogic
