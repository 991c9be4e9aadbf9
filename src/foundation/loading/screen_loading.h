#pragma once

#include <string>

#include "engine/scene/component.h"

class AutoLoopAnim;
class SplashLoader;
class UiImage;

// The full-screen passage to another scene: a picture and a progress bar over the old scene while the new one loads.
// It waits 1.75 s before loading, so that the passage always reads as one, and hides itself after the load unless the
// caller leaves that to the new scene. Kept across scenes.
class ScreenLoading : public Component {
public:
    static constexpr const char* kTemplate = "Prefabs/Manager/ScreenLoading";

    static ScreenLoading& getInstance();
    // Whether the screen shows: the keys then reach nothing under it, as the taps do not.
    static bool IsUp();
    // True from a show with the picture to the hide: the run scenes then hide the screen themselves.
    static bool& IS_SHOWING_LOADING_IMG();

    void OnCreate() override;

    // The no-ads flag is the caller's wish only: nothing reads it.
    void LoadScene(const std::string& sceneName, bool autoHideLoading, bool disableAds);
    void AnimShow(bool showLoadingImg);
    // The bar shows up to 95 %, and goes once the scene is all but there.
    void UpdateProgress(float value);
    // The bar with its frame; it shows only while a load is under way.
    void ShowBar(bool show);
    void StartLoad(bool autoHideLoading);
    // Nothing when the screen is off already. With its picture it goes at once, without on the next frame.
    void AnimHide();
    bool IsShowing() const;

    std::string m_SceneName;
    Ref<UiImage> m_PrgBar;
    Ref<Node> m_Root;
    Ref<Node> m_PanelLoadingImg;
    Ref<Node> m_ImgLogo;
    Ref<SplashLoader> m_SplashLoader;
    // The knight that runs beside the bar while the screen shows.
    Ref<AutoLoopAnim> autoLoopAnim;
    // A banner below the screen needs a longer look at the new scene before the screen goes.
    bool m_ShowBanner = false;
    bool m_ShowLoadingImg = true;

private:
    Routine LoadAfter(float seconds, bool autoHideLoading);
    Routine HideAfter(float seconds);
    void OnLoaded(bool autoHideLoading);
    void Close();

    RoutineHandle m_Pending;
};
