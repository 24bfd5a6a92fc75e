// A screen of a given size for the window's drawing: the display reports it,
// the surface has its size and starts in a colour that nothing draws, and
// the drawing objects are made anew for it.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "app/draw_objects.h"
#include "app/image.h"
#include "platform/dc.h"
#include "platform/screen_surface.h"
#include "platform/seams.h"

namespace apptest {

inline constexpr COLORREF kUntouched = RGB(1, 2, 3);

inline void SetDisplay(int width, int height, int bitsPerPixel = 32) {
    platform::SetDisplaySource([=](platform::DisplayInfo& info) {
        info = {width, height, bitsPerPixel};
        return true;
    });
}

inline void DeleteDrawObjects() {
    for (int i = 0; i < kRingPens; ++i) {
        DarkStonePens[i].DeleteObject();
        LightStonePens[i].DeleteObject();
    }
    for (CGdiObject* object :
         std::initializer_list<CGdiObject*>{&GridPen, &WhiteMarkPen, &BlackMarkPen, &StarBrush,
                                            &TitleFont, &WarningFont, &LabelFont}) {
        object->DeleteObject();
    }
}

// Lays out a screen of the given size and makes its drawing objects.
inline void UseScreen(int width, int height) {
    SetDisplay(width, height);
    platform::ResizeScreenSurface(width, height);
    CClientDC dc(nullptr);
    dc.FillSolidRect(0, 0, width, height, kUntouched);
    DeleteDrawObjects();
    CImage::InitDrawObjects();
}

inline COLORREF Pixel(int x, int y) { return platform::ScreenPixel(x, y); }

// Number of pixels in [left, right) x [top, bottom) that satisfy pred.
inline int CountPixels(int left, int top, int right, int bottom,
                       const std::function<bool(COLORREF)>& pred) {
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            count += pred(Pixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

inline int CountColour(int left, int top, int right, int bottom, COLORREF colour) {
    return CountPixels(left, top, right, bottom, [=](COLORREF c) { return c == colour; });
}

class ScreenTest : public testing::Test {
protected:
    void TearDown() override { platform::SetDisplaySource({}); }
};

}  // namespace apptest
