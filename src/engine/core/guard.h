#pragma once

#include <string_view>

class Object;

// Logs the exception being handled as an error, once for each place, with the path of `where` if it is in the scene.
// A FatalError is thrown on.
void ReportCaught(const Object* where, std::string_view what);

// Runs game code on the engine's behalf: one object's failure must not end the frame for all the others.
template <class Function>
void Guarded(const Object* where, std::string_view what, Function&& function) {
    try {
        function();
    } catch (...) {
        ReportCaught(where, what);
    }
}
