#pragma once

// The tools of the run and of the frame-rate overlay that the debug panel's switches work. Each is a line below that
// the folder of that tool fills in, so that the panel needs none of its headers here.
namespace TestTools {

// The in-run test panel: its popup's Show, its Hide, and whether it shows, which it stops doing with its run.
void ShowInGamePanel();
void HideInGamePanel();
bool IsInGamePanelShown();
// The frame-rate overlay: a fresh count shown from now, and hidden.
void StartFrameProfiler();
void HideFrameProfiler();

}  // namespace TestTools
