#include "foundation/widgets/random_image.h"

#include "engine/core/random.h"
#include "engine/ui/ui_image.h"
#include "foundation/util/call_func_delay.h"

void RandomImage::OnCreate() {
    if (!m_Img) m_Img = GetNode().Get<UiImage>();
}

void RandomImage::LoadRandomImage() {
    if (m_ListImages.empty()) return;
    // Every picture of the list takes part in the draw, the last one too.
    const Sprite& picked = m_ListImages[Random::Cosmetic().Range(0, static_cast<int>(m_ListImages.size()))];
    if (picked && m_Img) m_Img->SetSprite(picked);
    CallFuncDelay::CallFunc(m_Duration, true, Bind(this, &RandomImage::LoadRandomImage));
}
