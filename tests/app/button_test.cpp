// The side panel's owner-drawn button: a raised frame, held down while
// pressed, and the caption centred in the title colour.
#include <gtest/gtest.h>

#include "app/mbutton.h"
#include "platform/dc.h"
#include "platform/dialog.h"
#include "tests/app/screen_fixture.h"

namespace {

using apptest::CountColour;
using apptest::Pixel;

constexpr COLORREF kCaption = RGB(130, 100, 0);

TEST(MButton, DrawsItsFrameAndCaption) {
    struct Case {
        const char* name;
        UINT state;
        COLORREF topLeft;  // outer frame edge
    };
    const Case cases[] = {
        {"raised", 0, RGB(255, 255, 255)},
        {"held down", ODS_SELECTED, RGB(105, 105, 105)},
    };
    platform::ResizeScreenSurface(200, 100);
    CMButton button;
    CDialogEx parent(102);
    ASSERT_TRUE(
        button.Create(L"开  始", WS_CHILD | BS_OWNERDRAW, CRect(0, 0, 116, 35), &parent, 1002));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CClientDC dc(nullptr);
        dc.FillSolidRect(0, 0, 200, 100, apptest::kUntouched);
        const COLORREF before = dc.SetTextColor(RGB(1, 1, 1));
        DRAWITEMSTRUCT item;
        item.hDC = &dc;
        item.itemState = c.state;
        item.rcItem = CRect(20, 30, 136, 65);
        button.DrawItem(&item);
        EXPECT_EQ(Pixel(20, 30), c.topLeft);
        EXPECT_EQ(Pixel(19, 30), apptest::kUntouched);
        // The caption sits in the middle of the face.
        const int ink = CountColour(20, 30, 136, 65, kCaption);
        EXPECT_GT(ink, 20);
        EXPECT_EQ(CountColour(20, 30, 45, 65, kCaption), 0);
        EXPECT_EQ(CountColour(111, 30, 136, 65, kCaption), 0);
        EXPECT_EQ(dc.SetTextColor(before), RGB(1, 1, 1));  // colour restored
    }
}

}  // namespace
