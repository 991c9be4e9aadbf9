#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "enemies/bosses/boss_controller.h"
#include "engine/reflect/type.h"

// The fields of a boss class that its row may set, as the row's "tuning" object names them: speeds, counts, times,
// animation names. Listed once in the class with GV_BOSS_TUNING; a subclass lists its own after its base's with
// GV_BOSS_TUNING_AFTER. They are read as the template is built, before the class builds its behaviours from them.
struct BossController::TuningList {
    struct Entry {
        std::string name;
        const Reflection::Type* type;
        void* field;
    };

    template <class... Fields>
    void Add(std::string_view names, Fields&... fields) {
        const std::vector<std::string> split = Split(names);
        size_t i = 0;
        (entries.push_back({split.at(i++), &Reflection::TypeOf<Fields>(), &fields}), ...);
    }

    std::vector<Entry> entries;

private:
    static std::vector<std::string> Split(std::string_view names);
};

#define GV_BOSS_TUNING(...)                        \
    void ListTuning(TuningList& gvList) override { \
        gvList.Add(#__VA_ARGS__, __VA_ARGS__);     \
    }                                              \
    static_assert(true)

#define GV_BOSS_TUNING_AFTER(Base, ...)            \
    void ListTuning(TuningList& gvList) override { \
        Base::ListTuning(gvList);                  \
        gvList.Add(#__VA_ARGS__, __VA_ARGS__);     \
    }                                              \
    static_assert(true)
