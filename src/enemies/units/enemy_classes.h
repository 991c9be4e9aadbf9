#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

class EnemyController;
struct DBEnemyLook;

// The classes that an enemy kind's row may name. A class adds its component to the template's root, and may then add
// parts of its own (a muzzle, a slash box) once the shared ones are there; GV_ENEMY_CLASS registers one:
//
//     GV_ENEMY_CLASS(E_Mover);
//     GV_ENEMY_CLASS(E_Shooter, BuildShooterParts);   // void BuildShooterParts(E_Shooter&, const DBEnemyLook&)
namespace EnemyClasses {

struct Entry {
    EnemyController& (*attach)(Node& root) = nullptr;
    void (*finish)(EnemyController& enemy, const DBEnemyLook& row) = nullptr;
    // The class plays its rig track by track (Skeletal), so a rigged look gets no frame-animation controller.
    bool playsItsRig = false;
};

void Register(std::string name, Entry entry);
// None for a name that no class has.
const Entry* Find(std::string_view name);

template <class T>
constexpr bool PlaysItsRig = requires { T::kPlaysItsRig; };

template <class T>
EnemyController& Attach(Node& root) {
    return root.Add<T>();
}

template <class T, void (*Finish)(T&, const DBEnemyLook&)>
void FinishAs(EnemyController& enemy, const DBEnemyLook& row) {
    Finish(static_cast<T&>(enemy), row);
}

struct Registrar {
    Registrar(std::string name, Entry entry) { Register(std::move(name), entry); }
};

}  // namespace EnemyClasses

#define GV_ENEMY_CLASS_1(Class)                              \
    static const EnemyClasses::Registrar kEnemyClass##Class( \
        #Class, {.attach = &EnemyClasses::Attach<Class>, .playsItsRig = EnemyClasses::PlaysItsRig<Class>})
#define GV_ENEMY_CLASS_2(Class, Finish)                                                                                \
    static const EnemyClasses::Registrar kEnemyClass##Class(#Class, {.attach = &EnemyClasses::Attach<Class>,           \
                                                                     .finish = &EnemyClasses::FinishAs<Class, Finish>, \
                                                                     .playsItsRig = EnemyClasses::PlaysItsRig<Class>})
#define GV_ENEMY_CLASS_PICK(_1, _2, chosen, ...) chosen
#define GV_ENEMY_CLASS(...) GV_ENEMY_CLASS_PICK(__VA_ARGS__, GV_ENEMY_CLASS_2, GV_ENEMY_CLASS_1)(__VA_ARGS__)
