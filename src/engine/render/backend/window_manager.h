#pragma once

struct SDL_Window;

// Whether a window manager looks after the window, one that can take it to the whole screen. On an X display that runs
// none, as a kiosk's, SDL asks for the whole screen, hears no answer, and takes the window for as large as the display
// while it keeps its size. Elsewhere the desktop itself answers.
bool HasWindowManager(SDL_Window* window);
