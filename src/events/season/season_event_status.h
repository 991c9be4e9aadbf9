#pragma once

// What the home's season button asks: whether the season has something waiting, and the way into it.
namespace SeasonEventStatus {

// A spin or a play, a mission, a daily quest, a check-in or a battle waits.
bool HasSomethingToDo();
// The hub while the season runs; before it, the day it starts; after it, that it is over.
void OpenHub();

}  // namespace SeasonEventStatus
