#pragma once

class Window;

// How the game's window starts: as the player last left it, or as the command line says.
enum class WindowStart { Remembered, Fullscreen, Windowed };

// Opens the game's window on the desktop, known to the desktop by the name of its menu entry and with the game's
// logo as its icon, on the whole screen or not as `start` says. Throws a FatalError when there is no display.
Window& OpenDesktopWindow(WindowStart start);

// Keeps the player's choice between the whole screen and a window for the next start.
void RememberFullscreen(const Window& window);
