/*
 * Keeps the caller's callback, waits in a routine for the end of the frame, then passes a bitmap
 * that lives only until that routine ends.
 */
#include "foundation/widgets/screen_capture.h"

#include "engine/render/window.h"

void ScreenCapture::CaptureScreen(Action<const Bitmap&> callback) {
    OnCaptureFinish = std::move(callback);
    StartRoutine(CaptureAtEndOfFrame());
}

Routine ScreenCapture::CaptureAtEndOfFrame() {
    co_await EndOfFrame();
    Bitmap picture = ::CaptureScreen();
    // Opaque, as a photo of the screen is.
    for (Pixel& pixel : picture.pixels) pixel.a = 255;
    if (OnCaptureFinish) OnCaptureFinish(picture);
}
