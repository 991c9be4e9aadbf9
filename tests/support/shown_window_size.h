#pragma once

#include <utility>

struct SDL_Window;

// The window's width and height as its X server shows them, which SDL may take for others; nothing off X. Apart from
// the game's headers, whose names X's own would hide.
std::pair<int, int> ShownWindowSize(SDL_Window* window);
