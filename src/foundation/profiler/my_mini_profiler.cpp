/*
 * Smooths the real frame time, grades the resulting rate against the target and counts slow frames
 * on a small readout. The smoothing runs on every update, while COLLECTING gates the grading and
 * the display. Show and Hide switch that flag together with the panel, and Show does nothing
 * outside test mode unless the user is a tester.
 */
#include "foundation/profiler/my_mini_profiler.h"

#include "engine/scene/prefab.h"
#include "engine/ui/ui_label.h"
#include "foundation/constants.h"
#include "foundation/singletons/singleton_object.h"
#include "foundation/text/number_format.h"
#include "foundation/util/game_utils.h"

namespace {

// How much of each new frame enters the smoothed frame time.
constexpr float kSmoothing = 0.1f;

bool MayShow() {
    return Constants::Get().TEST_MODE || GameUtils::IsTester();
}

}  // namespace

MyMiniProfiler& MyMiniProfiler::getInstance() {
    Ref<MyMiniProfiler>& instance = InstanceOf<MyMiniProfiler>();
    if (instance) return *instance;
    if (const Ref<MyMiniProfiler> inScene = FindFirstOfType<MyMiniProfiler>(Inactive::Include)) {
        instance = inScene;
        return *instance;
    }
    // Creation runs OnCreate, whose ClaimInstance fills the reference that is returned below.
    Prefab<MyMiniProfiler>::Load(kTemplate).Instantiate();
    return *instance;
}

FPSStatus MyMiniProfiler::Classify(float fps, int targetFrameRate) {
    // Without a positive target the ratio is 1, hence Good. At a target of 60, 30 fps is Bad, 40
    // (0.67) Warning, 50 (0.83) Medium and 55 (0.92) Good.
    const float ratio = targetFrameRate > 0 ? fps / static_cast<float>(targetFrameRate) : 1;
    if (ratio <= 0.5f) return FPSStatus::Bad;
    if (ratio <= 0.7f) return FPSStatus::Warning;
    if (ratio <= 0.85f) return FPSStatus::Medium;
    return FPSStatus::Good;
}

void MyMiniProfiler::OnCreate() {
    if (!ClaimInstance(*this)) return;
    GetNode().SetName("MyMiniProfiler");
    GetNode().KeepAcrossScenes();
}

void MyMiniProfiler::OnStart() {
    if (!MayShow()) Hide();
}

void MyMiniProfiler::Update() {
    const float frame = Time::RealDelta();
    // The first measured frame is taken whole, and later ones pull the value a tenth of the way:
    // from 0.016 s, a frame of 0.116 s gives 0.026 s.
    if (frame > 0)
        m_SmoothFrameTime =
            m_SmoothFrameTime > 0 ? m_SmoothFrameTime + (frame - m_SmoothFrameTime) * kSmoothing : frame;
    UpdateFPS();
}

void MyMiniProfiler::StartCollectData() {
    // Raised before UpdateUI, which returns early without it, so that the zeroed counts show at
    // once.
    COLLECTING = true;
    m_CountLowFPS = m_CountWarningFPS = 0;
    UpdateUI();
    Show();
}

void MyMiniProfiler::EndCollectData() {
    // The panel stays on with its last figures; Hide is what removes it.
    COLLECTING = false;
}

void MyMiniProfiler::Show() {
    if (!MayShow()) return;
    if (m_UIInfo) m_UIInfo->SetActive(true);
    COLLECTING = true;
}

void MyMiniProfiler::Hide() {
    if (m_UIInfo) m_UIInfo->SetActive(false);
    COLLECTING = false;
}

void MyMiniProfiler::UpdateFPS() {
    // A time scale of 0 stops the counting, so a paused game adds no slow frames.
    if (!COLLECTING || Time::Scale() <= 0 || m_SmoothFrameTime <= 0) return;
    m_CurFPS = 1 / m_SmoothFrameTime;
    m_Status = Classify(m_CurFPS, Time::TargetFrameRate());
    switch (m_Status) {
        case FPSStatus::Bad:
            // Counts frames, not drops: one slow spell adds one for each frame it lasts.
            ++m_CountLowFPS;
            m_ColorFPS = colorBad;
            break;
        case FPSStatus::Warning:
            ++m_CountWarningFPS;
            m_ColorFPS = colorWarning;
            break;
        case FPSStatus::Medium:
            m_ColorFPS = colorMedium;
            break;
        case FPSStatus::Good:
            m_ColorFPS = colorGood;
            break;
    }
    UpdateUI();
}

void MyMiniProfiler::UpdateUI() {
    if (!COLLECTING) return;
    if (m_LbFPS) {
        // The cast cuts off the fraction, so 59.9 is passed on as 59.
        m_LbFPS->SetText(NumberHelper::FPSToStringScientific(static_cast<int>(m_CurFPS), Time::TargetFrameRate()));
        m_LbFPS->SetColor(m_ColorFPS);
    }
    if (m_LbCountLow) m_LbCountLow->SetText(fmt::format("{}", m_CountLowFPS));
    if (m_LbCountWarning) m_LbCountWarning->SetText(fmt::format("{}", m_CountWarningFPS));
}
