#include "enemies/units/enemy_classes.h"

#include <map>

namespace {

// Filled while the program starts, before any template is built.
std::map<std::string, EnemyClasses::Entry, std::less<>>& Classes() {
    static std::map<std::string, EnemyClasses::Entry, std::less<>> classes;
    return classes;
}

}  // namespace

namespace EnemyClasses {

void Register(std::string name, Entry entry) {
    Classes().insert_or_assign(std::move(name), entry);
}

const Entry* Find(std::string_view name) {
    const auto found = Classes().find(name);
    return found == Classes().end() ? nullptr : &found->second;
}

}  // namespace EnemyClasses
