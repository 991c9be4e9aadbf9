/*
 * Fits the camera and the backgrounds to the screen. FitCamera works out the visible width and
 * height, which SpriteFitCamera then reads as its scale, so the camera has to be fitted first.
 * ScrollBG rolls three pieces with tweens that restart themselves, and ScrollingBG shifts the tile
 * offset of a single sprite every frame.
 */
#include "run/movers/screen_fitting.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

namespace {

constexpr float kTallRatio = 16.0f / 9;

bool IsTallScreen() {
    const Vec2 screen = Screen::Size();
    return screen.x > 0 && screen.y / screen.x >= kTallRatio;
}

}  // namespace

void FitCamera::SetupCameraSize() {
    widthToBeSeen = kWidth;
    heightToBeSeen = kHeight;
    IsKeepWidth = IsTallScreen();
    // Only the side that is kept is passed on; the other is derived from the screen's shape.
    SetupScreenAndCamera(IsKeepWidth ? widthToBeSeen : heightToBeSeen);
}

// Takes size as the width on a tall screen and as the height on a wider one. A 1080 x 2400 screen
// has aspect 0.45, so a width of 8.97 gives a height of about 19.94. At 1200 x 1600 a height of
// 15.975 gives a width of about 11.98.
void FitCamera::SetupScreenAndCamera(float size) {
    IsKeepWidth = IsTallScreen();
    const Vec2 screen = Screen::Size();
    const float aspect = screen.y > 0 ? screen.x / screen.y : 1;
    if (IsKeepWidth) {
        widthToBeSeen = size;
        heightToBeSeen = size / aspect;
    } else {
        heightToBeSeen = size;
        widthToBeSeen = size * aspect;
    }
    if (cam) cam->SetWidth(widthToBeSeen);
    Log::Info("Fit camera : screen w: {} h: {} ratio: {} 16:9={}", screen.x, screen.y, screen.y / screen.x, kTallRatio);
    Log::Info("Fit camera : w: {} h: {} camSize: {}", widthToBeSeen, heightToBeSeen, heightToBeSeen / 2);
    const Vec2 at = cam ? cam->Position() : Vec2{0, 0};
    Log::Info("Cam pos x {} y {} z {}", at.x, at.y, 0);
}

void SpriteFitCamera::DoFitToCamSize() {
    if (!mFitCam) return;
    // The scale equals the view's size in units, which covers the view exactly for an object one
    // unit wide and high.
    GetNode().SetLocalScale({mFitCam->widthToBeSeen, mFitCam->heightToBeSeen});
    Log::Info("Fit to cam size: {} {}", mFitCam->widthToBeSeen, mFitCam->heightToBeSeen);
}

void ScrollBG::OnCreate() {
    if (m_Instance0) m_FirstPos = m_Instance0->Position();
    InitInstances();
}

// Can run again: it creates only the copies that are missing, but puts both back in their places
// each time.
void ScrollBG::InitInstances() {
    if (!m_Instance0) return;
    Node* parent = m_Instance0->Parent();
    const auto copy = [&](Ref<Node>& slot, const char* suffix, float offset) {
        if (!slot) {
            Node& piece = Node::Create(m_Instance0->Name() + suffix, parent);
            for (const Ref<SpriteRenderer>& sprite : m_Instance0->GetAllInChildren<SpriteRenderer>(Inactive::Include))
                piece.Add<SpriteRenderer>(sprite->GetSprite(), sprite->GetSortingOrder());
            slot = piece;
        }
        slot->SetPosition(m_FirstPos + Vec2{offset, 0});
    };
    // With the first piece at 0 and a range of 100, the copies stand at 100 and 200.
    copy(m_Instance1, "_1", m_Range);
    copy(m_Instance2, "_2", 2 * m_Range);
    // The rightmost piece is the last one, and RollingInstance needs it set before the first piece
    // wraps.
    m_LastInstance = m_Instance2;
}

void ScrollBG::StartRolling() {
    if (!m_Instance0) return;
    InitInstances();
    for (const Ref<Node>& piece : {m_Instance0, m_Instance1, m_Instance2}) RollingInstance(*piece);
}

void ScrollBG::RollingInstance(Node& piece) {
    if (m_MoveSpeed <= 0) return;
    // Time follows distance, so all pieces move at one speed and keep their gaps: from 200 to 0 at
    // speed 15 takes about 13.3 seconds.
    const float seconds = (piece.Position().x - m_LeftPos) / m_MoveSpeed;
    Tweens::MoveX(piece, m_LeftPos, seconds).SetEase(Ease::Linear).OnComplete(Bind(this, [this, &piece] {
        // Placed by the last piece's present position, which has itself moved on. The piece then
        // becomes the last, so the next to wrap lines up behind it.
        piece.SetPosition(m_LastInstance->Position() + Vec2{m_Range, 0});
        m_LastInstance = piece;
        RollingInstance(piece);
    }));
}

void ScrollingBG::OnCreate() {
    if (!m_MeshRender) m_MeshRender = GetNode().Get<SpriteRenderer>();
    if (m_MeshRender) m_MeshRender->SetSortingOrder(m_Order);
}

void ScrollingBG::Update() {
    // Read anew each frame, so a changed velocity takes effect at once. This is a rate per second;
    // the running offset is kept by the renderer.
    m_Offset = {m_VelocityX, m_VelocityY};
    if (m_MeshRender) m_MeshRender->SetTileOffset(m_MeshRender->TileOffset() + m_Offset * Time::Delta());
}
