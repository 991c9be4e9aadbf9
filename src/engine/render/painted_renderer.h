#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

// A renderer with one paint over all that it draws.
class PaintedRenderer : public Renderer {
public:
    Color GetColor() const { return m_Paint.tint; }
    void SetColor(Color color) { m_Paint.tint = color; }
    float Alpha() const { return m_Paint.tint.a; }
    void SetAlpha(float alpha) { m_Paint.tint.a = alpha; }
    float Flash() const { return m_Paint.flash; }
    // 0..1: how far it is washed out to the flash's colour.
    void SetFlash(float amount) { m_Paint.flash = amount; }
    void SetFlashColor(Color color) { m_Paint.flashColor = color; }
    void SetGrey(bool grey) { m_Paint.grey = grey; }
    void SetAdditive(bool additive) { m_Paint.additive = additive; }
    const Paint& GetPaint() const { return m_Paint; }

private:
    Paint m_Paint;
};
