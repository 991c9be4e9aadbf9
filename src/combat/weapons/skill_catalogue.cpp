#include "combat/weapons/skill_catalogue.h"

#include <map>
#include <stdexcept>

#include <fmt/core.h>

namespace {

struct Entry {
    SkillCatalogue::Setup setup = nullptr;
    int registrations = 0;
};

// Filled while the program starts, before anything reads it; keyed by value so heroes get their skills in one order.
std::map<int, Entry>& Entries() {
    static std::map<int, Entry> entries;
    return entries;
}

}  // namespace

SkillCatalogue::Registrar::Registrar(PerkType perk, Setup setup) {
    Entry& entry = Entries()[static_cast<int>(perk)];
    entry.setup = setup;
    ++entry.registrations;
}

void AddHeroSkills(Node& skills) {
    for (const auto& [value, entry] : Entries()) {
        const auto perk = static_cast<PerkType>(value);
        // Two classes for one perk would leave the registry finding whichever came first.
        if (entry.registrations > 1)
            throw std::logic_error(fmt::format("perk {} has {} skill classes", EnumName(perk), entry.registrations));
        entry.setup(skills, perk);
    }
}
