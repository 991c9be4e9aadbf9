#pragma once

// The tools of the run and of the frame-rate overlay that the debug panel's switches work. Each is a line below that
// the folder of that tool fills in, so that the panel needs none of its headers here.
namespace TestTools {

// The in-run test panel: its popup's Show, and its Hide.
void ShowInGamePanel();
void HideInGamePanel();
// The frame-rate overlay: a fresh count shown from now, and hidden.
void StartFrameProfiler();
void HideFrameProfiler();

}  // namespace TestTools
