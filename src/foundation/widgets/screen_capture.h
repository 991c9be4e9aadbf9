#pragma once

#include "engine/render/bitmap.h"
#include "foundation/singletons/singleton_object.h"

// Takes a picture of the whole screen once the frame has been drawn.
class ScreenCapture : public SingletonObject<ScreenCapture> {
public:
    static ScreenCapture& getInstance() { return SingletonObject::getInstance("ScreenCapture"); }

    // A second capture before the first is done takes its callback too: both pictures go to the later one.
    void CaptureScreen(Action<const Bitmap&> callback);

private:
    Routine CaptureAtEndOfFrame();

    Action<const Bitmap&> OnCaptureFinish;
};
