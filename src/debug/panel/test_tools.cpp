#include "debug/panel/test_tools.h"

namespace TestTools {

// TODO(debug): UITestInGame::getInstance().Show(), the in-run test panel.
void ShowInGamePanel() {}
// TODO(debug): UITestInGame::Hide().
void HideInGamePanel() {}
// TODO(debug): MyMiniProfiler::getInstance().StartCollectData(), the frame-rate overlay.
void StartFrameProfiler() {}
// TODO(debug): MyMiniProfiler::getInstance().Hide().
void HideFrameProfiler() {}

}  // namespace TestTools
