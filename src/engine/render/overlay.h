#pragma once

class DrawList;

// Something drawn over the world, in the screen's pixels: the UI. It is drawn for as long as it exists, lower orders
// first.
class Overlay {
public:
    explicit Overlay(int order = 0);
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;
    virtual ~Overlay();

    virtual void DrawOverlay(DrawList& list) = 0;

    static void DrawAll(DrawList& list);

private:
    int m_Order;
};
