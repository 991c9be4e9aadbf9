#pragma once

// What the home's season button asks: whether the season has something waiting, and the way into it.
namespace SeasonEventStatus {

// A token to spin or play with, a battle, a daily quest or a check-in waits: what lights home's season button.
bool HasSomethingToDo();

// The season's way in from home: with a network, the server's time first, then the hub by the season's state. Without
// one, or when the time cannot be had, the no-internet message (and an open hub closes).
void OnclickSeasonEventBtn();
// The same, the hub then on its battle tab when the season has a battle.
void ToSeasonEventBattle();

// By the season's state, the server's time known: the hub while the season runs; before it, the day it starts; after
// it, that it is over, its tokens paid back in gold.
void OpenHub(bool toBattle = false);

}  // namespace SeasonEventStatus
