/*
 * Tests the platform drawing layer against one shared screen surface. The fixture resizes the
 * surface and paints it white. Each test then draws through a device context and reads pixels back
 * with ScreenPixel, comparing the non-white points with expected rectangles or bounds.
 * Table-driven tests call SetUp again for each case because the surface keeps its pixels between
 * draws. Other groups check font face substitution through Pango, UTF-8 conversion, PNG saving,
 * presenter notifications with and without a FrameBatch, and the order of paints and commands for
 * owner-drawn buttons under a parent, all recorded in a shared Log.
 */
#include <cairo.h>
#include <gtest/gtest.h>
#include <pango/pango.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/dc.h"
#include "platform/font_faces.h"
#include "platform/gdi_objects.h"
#include "platform/screen_surface.h"
#include "platform/wnd.h"

namespace {

// Background colour that SetUp paints; Ink treats every other colour as drawn.
constexpr COLORREF kWhite = RGB(255, 255, 255);
// Surface size used by every fixture. Pixel scans cover exactly this area, so each PixelsWhere or
// PointsOf call visits 240 x 160 = 38400 pixels.
constexpr int kWidth = 240;
constexpr int kHeight = 160;

// Every test starts on a white surface of its own size.
class Drawing : public testing::Test {
protected:
    // The resize comes before the fill so the fill covers the whole new size and no pixel from an
    // earlier test or case survives. Table tests call this directly between cases for the same
    // reason.
    void SetUp() override {
        platform::ResizeScreenSurface(kWidth, kHeight);
        // A null window gives a context on the whole surface, as the full-size fill relies on.
        CClientDC dc(nullptr);
        dc.FillSolidRect(0, 0, kWidth, kHeight, kWhite);
    }

    // Scans top to bottom and left to right, so results come out in row-major order; SamePoints
    // depends on that order when it compares them with PointsOf.
    template <typename Pred>
    static std::vector<CPoint> PixelsWhere(Pred pred) {
        std::vector<CPoint> found;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (pred(platform::ScreenPixel(x, y))) {
                    found.emplace_back(x, y);
                }
            }
        }
        return found;
    }

    // A pixel that differs from white in any channel counts as ink, so a blended edge pixel is
    // counted too.
    static std::vector<CPoint> Ink() {
        return PixelsWhere([](COLORREF c) { return c != kWhite; });
    }

    // Smallest rectangle holding every point; empty when there are none.
    static CRect Bounds(const std::vector<CPoint>& points) {
        if (points.empty()) {
            return CRect();
        }
        // Starts from a one-pixel rectangle at the first point, with exclusive right and bottom;
        // for example, points (3,4) and (7,2) give left 3, top 2, right 8, bottom 5.
        CRect r(points[0].x, points[0].y, points[0].x + 1, points[0].y + 1);
        for (const CPoint& p : points) {
            r.left = std::min<LONG>(r.left, p.x);
            r.top = std::min<LONG>(r.top, p.y);
            r.right = std::max<LONG>(r.right, p.x + 1);
            r.bottom = std::max<LONG>(r.bottom, p.y + 1);
        }
        return r;
    }

    // Uses the same row-major scan as PixelsWhere, so the output lines up element by element with
    // Ink. The break stops a pixel covered by overlapping rectangles from being listed twice; the
    // corner case's two rectangles share (100,50) and it appears once.
    static std::vector<CPoint> PointsOf(const std::vector<CRect>& rects) {
        std::vector<CPoint> points;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                for (const CRect& r : rects) {
                    if (r.PtInRect(CPoint(x, y))) {
                        points.emplace_back(x, y);
                        break;
                    }
                }
            }
        }
        return points;
    }
};

// Order-sensitive and length-checked: the four-iterator std::equal returns false when the sizes
// differ.
bool SamePoints(const std::vector<CPoint>& a, const std::vector<CPoint>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const CPoint& p, const CPoint& q) { return p.x == q.x && p.y == q.y; });
}

// One path for the line test; the expected rectangles use exclusive right and bottom edges.
struct LineCase {
    const char* name;
    std::vector<CPoint> path;     // MoveTo the first point, LineTo each next
    std::vector<CRect> expected;  // the pixels the pen must cover, no more
};

// The expected rectangles encode the end-exclusive rule: leftwards from x 30 to x 10 covers x 11
// through 30, the rectangle {11,40,31,41}, with the start pixel drawn and the end pixel left out.
// The corner case shows LineTo continuing from the previous end, and zero length draws nothing.
TEST_F(Drawing, LinesCoverTheirPixelsFromStartUpToButNotIncludingTheEnd) {
    const LineCase cases[] = {
        {"rightwards", {{10, 20}, {30, 20}}, {{10, 20, 30, 21}}},
        {"leftwards", {{30, 40}, {10, 40}}, {{11, 40, 31, 41}}},
        {"downwards", {{50, 10}, {50, 30}}, {{50, 10, 51, 30}}},
        {"upwards", {{60, 30}, {60, 10}}, {{60, 11, 61, 31}}},
        {"corner from the current position",
         {{80, 50}, {100, 50}, {100, 70}},
         {{80, 50, 100, 51}, {100, 50, 101, 70}}},
        {"zero length", {{120, 120}, {120, 120}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh white surface per case, so ink from the previous path is not counted.
        SetUp();
        CPen pen(PS_SOLID, 1, RGB(100, 100, 100));
        CClientDC dc(nullptr);
        dc.SelectObject(&pen);
        dc.MoveTo(c.path[0].x, c.path[0].y);
        for (std::size_t i = 1; i < c.path.size(); ++i) {
            dc.LineTo(c.path[i].x, c.path[i].y);
        }
        // Exact set equality: a single stray or missing pixel fails the case.
        EXPECT_TRUE(SamePoints(Ink(), PointsOf(c.expected)));
        // Every inked pixel must be the pen colour, so any blended edge pixel fails.
        EXPECT_TRUE(std::ranges::all_of(
            Ink(), [](CPoint p) { return platform::ScreenPixel(p.x, p.y) == RGB(100, 100, 100); }));
    }
}

// FillSolidRect takes x, y, width and height: 7, 9, 30, 12 covers x 7 to 36 and y 9 to 20, which
// is the rectangle {7,9,37,21}.
TEST_F(Drawing, SolidRectFillsExactlyItsArea) {
    CClientDC dc(nullptr);
    dc.FillSolidRect(7, 9, 30, 12, RGB(200, 170, 0));
    EXPECT_TRUE(SamePoints(Ink(), PointsOf({{7, 9, 37, 21}})));
    EXPECT_EQ(platform::ScreenPixel(7, 9), RGB(200, 170, 0));
}

struct EllipseCase {
    int penWidth;
    CRect outer;  // where the pen may reach
};

TEST_F(Drawing, EllipseFillsWithTheBrushAndOutlinesWithThePen) {
    constexpr COLORREF kPen = RGB(255, 0, 0);
    constexpr COLORREF kBrush = RGB(0, 0, 255);
    // A stone of radius 10 around (50, 40): a thin pen stays inside
    // [40, 60) x [30, 50); a pen of 2 straddles the edge by one pixel.
    const EllipseCase cases[] = {{1, {40, 30, 60, 50}}, {2, {39, 29, 61, 51}}};
    // Each pen width gets its own fresh surface through SetUp.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.penWidth);
        SetUp();
        CPen pen(PS_SOLID, c.penWidth, kPen);
        CBrush brush(kBrush);
        CClientDC dc(nullptr);
        dc.SelectObject(&pen);
        dc.SelectObject(&brush);
        dc.Ellipse(40, 30, 60, 50);

        // The centre takes the brush, and the four extreme rim points take the pen at both widths.
        EXPECT_EQ(platform::ScreenPixel(50, 40), kBrush);
        for (const CPoint rim : {CPoint(40, 40), CPoint(59, 40), CPoint(50, 30), CPoint(50, 49)}) {
            EXPECT_EQ(platform::ScreenPixel(rim.x, rim.y), kPen) << rim.x << "," << rim.y;
        }
        // The bounds of all ink must equal the case's outer rectangle exactly.
        EXPECT_EQ(Bounds(Ink()), c.outer);
        // Only pen and brush colours may appear; a blended edge would fail.
        EXPECT_TRUE(std::ranges::all_of(Ink(), [](CPoint p) {
            const COLORREF color = platform::ScreenPixel(p.x, p.y);
            return color == kPen || color == kBrush;
        }));
    }
}

// Nothing is selected, so the defaults apply: the centre (110,60) gets a white fill, the left rim
// (100,60) is black, and (99,60) just outside keeps the background.
TEST_F(Drawing, FreshContextDrawsWithABlackPenAndAWhiteBrush) {
    CClientDC dc(nullptr);
    dc.FillSolidRect(0, 0, kWidth, kHeight, RGB(200, 170, 0));
    dc.Ellipse(100, 50, 120, 70);
    EXPECT_EQ(platform::ScreenPixel(110, 60), kWhite);
    EXPECT_EQ(platform::ScreenPixel(100, 60), RGB(0, 0, 0));
    EXPECT_EQ(platform::ScreenPixel(99, 60), RGB(200, 170, 0));
}

// Each SelectObject overload returns the object it replaced, starting with the context's stock
// one. It returns null and keeps the current selection when the object was never created. The text
// colour and background mode setters also return the previous value.
TEST_F(Drawing, SelectObjectReturnsThePreviousObject) {
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    CPen green(PS_SOLID, 1, RGB(0, 255, 0));
    CPen unmade;
    CBrush brush(RGB(1, 2, 3));
    CBrush unmadeBrush;
    CFont font;
    font.CreateFontW(18, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0x20, L"Arial");
    CFont unmadeFont;

    CClientDC dc(nullptr);
    CPen* stockPen = dc.SelectObject(&red);
    ASSERT_NE(stockPen, nullptr);
    EXPECT_EQ(dc.SelectObject(&green), &red);
    // An object without its pen cannot be selected; the current one stays.
    EXPECT_EQ(dc.SelectObject(&unmade), nullptr);
    dc.MoveTo(0, 5);
    dc.LineTo(10, 5);
    // Green on the line proves the failed selection left green current.
    EXPECT_EQ(platform::ScreenPixel(0, 5), RGB(0, 255, 0));
    EXPECT_EQ(dc.SelectObject(stockPen), &green);
    dc.MoveTo(0, 6);
    dc.LineTo(10, 6);
    // Reselecting the stock pen brings back black lines.
    EXPECT_EQ(platform::ScreenPixel(0, 6), RGB(0, 0, 0));

    CBrush* stockBrush = dc.SelectObject(&brush);
    ASSERT_NE(stockBrush, nullptr);
    EXPECT_EQ(dc.SelectObject(&unmadeBrush), nullptr);
    EXPECT_EQ(dc.SelectObject(stockBrush), &brush);

    CFont* stockFont = dc.SelectObject(&font);
    ASSERT_NE(stockFont, nullptr);
    EXPECT_EQ(dc.SelectObject(&unmadeFont), nullptr);
    EXPECT_EQ(dc.SelectObject(stockFont), &font);

    // A fresh context starts with black text and an opaque background.
    EXPECT_EQ(dc.SetTextColor(RGB(9, 9, 9)), RGB(0, 0, 0));
    EXPECT_EQ(dc.SetTextColor(RGB(1, 1, 1)), RGB(9, 9, 9));
    EXPECT_EQ(dc.SetBkMode(TRANSPARENT), OPAQUE);
    EXPECT_EQ(dc.SetBkMode(OPAQUE), TRANSPARENT);
}

// Creates the font in the caller's object, which must outlive its selection in a context, and
// returns its address for SelectObject.
CFont* MakeFont(CFont& font, int height, int weight, LPCTSTR face) {
    font.CreateFontW(height, 0, 0, 0, weight, 0, 0, 0, 0, 0, 0, 0, 0x20, face);
    return &font;
}

// Title text drawn on a transparent background must stay inside the cell formed by its origin and
// GetTextExtent, start near the cell's top, reach near its bottom, and leave ink in each
// horizontal third.
TEST_F(Drawing, ChineseTitleInksOnlyInsideItsCell) {
    CFont title;
    CClientDC dc(nullptr);
    dc.SelectObject(MakeFont(title, 58, 900, L"华文楷体"));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(130, 100, 0));
    const CString text(L"五 子 棋");
    const CSize extent = dc.GetTextExtent(text);
    // A positive height is the cell height, so the extent is exactly 58 tall.
    ASSERT_EQ(extent.cy, 58);
    // At least 40 pixels per glyph; together with the next check, the whole cell fits on the
    // 240-pixel-wide surface.
    ASSERT_GT(extent.cx, 3 * 40);
    ASSERT_LT(20 + extent.cx, kWidth);
    dc.TextOutW(20, 30, text);

    const CRect cell(20, 30, 20 + extent.cx, 30 + extent.cy);
    const auto ink = Ink();
    // Any ink outside the cell fails, and the message prints the bounds it reached.
    EXPECT_TRUE(std::ranges::all_of(ink, [&](CPoint p) { return cell.PtInRect(p); }))
        << "ink reaches " << Bounds(ink).left << "," << Bounds(ink).top << " - "
        << Bounds(ink).right << "," << Bounds(ink).bottom;
    // Placed by the cell's top, the glyphs fill most of its height.
    const CRect box = Bounds(ink);
    // With extent.cy 58 the ink must start above y 30 + 14 = 44 and end below y 88 - 19 = 69.
    EXPECT_LT(box.top, cell.top + extent.cy / 4);
    EXPECT_GT(box.bottom, cell.bottom - extent.cy / 3);
    // Each of the three characters leaves ink in its own third.
    for (int third = 0; third < 3; ++third) {
        // Thirds are split by integer division; if extent.cx were 150 they would be [20,70),
        // [70,120) and [120,170).
        const int from = cell.left + third * extent.cx / 3;
        const int to = cell.left + (third + 1) * extent.cx / 3;
        // Each third needs more than 100 ink pixels.
        EXPECT_GT(std::ranges::count_if(ink, [&](CPoint p) { return p.x >= from && p.x < to; }),
                  100)
            << "third " << third;
    }
}

struct FaceCase {
    LPCTSTR face;
    std::wstring text;
    std::string family;  // every glyph must come from this installed face
};

// Lays each text out through Pango with the font's description, then checks that no glyph is
// unknown and that every run used the expected family. The third and fourth cases ask for the same
// face name but expect different families, so the family chosen depends on the text as well as the
// requested face.
TEST(FontFaces, GameTextsAreSetInTheSubstituteFaces) {
    const FaceCase cases[] = {
        {L"华文楷体", L"五 子 棋", "AR PL UKai CN"},
        {L"黑体", L"黑方胜 !", "WenQuanYi Zen Hei"},
        {L"Arial", L"KZT 15", "Liberation Sans"},
        {L"Arial", L"黑方先行占优，为公平，拟采用下述限黑规定：", "WenQuanYi Zen Hei"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        CFont font;
        font.CreateFontW(18, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0x20, c.face);
        PangoLayout* layout = pango_layout_new(platform::TextContext());
        pango_layout_set_font_description(layout, font.Description());
        const std::string utf8 = platform::ToUtf8(c.text);
        pango_layout_set_text(layout, utf8.c_str(), -1);
        // Zero unknown glyphs means every character found a glyph in some face.
        EXPECT_EQ(pango_layout_get_unknown_glyphs_count(layout), 0);
        PangoLayoutIter* it = pango_layout_get_iter(layout);
        // Walks every run. A null run ends a line and is skipped; continue in a do-while still
        // evaluates the condition, so the iterator advances.
        do {
            PangoLayoutRun* run = pango_layout_iter_get_run_readonly(it);
            if (run == nullptr) {
                continue;
            }
            // pango_font_describe returns a new description that the caller owns, hence the free
            // after the check.
            PangoFontDescription* used = pango_font_describe(run->item->analysis.font);
            EXPECT_EQ(pango_font_description_get_family(used), c.family);
            pango_font_description_free(used);
        } while (pango_layout_iter_next_run(it));
        // The iterator and the layout are released for each case.
        pango_layout_iter_free(it);
        g_object_unref(layout);
    }
}

struct HeightCase {
    LPCTSTR face;
    int height;
};

// For each face and size, a positive height makes the extent exactly that tall, while the negated
// height sets the em size and gives a taller cell.
TEST_F(Drawing, PositiveHeightIsTheCellAndNegativeTheEm) {
    // The game's fonts: labels, mark, winner text, title, warning.
    const HeightCase cases[] = {{L"Arial", 18},    {L"Arial", 22},    {L"黑体", 40},
                                {L"华文楷体", 57}, {L"华文楷体", 58}, {L"Arial", 56}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height);
        CFont cell;
        CFont em;
        CClientDC dc(nullptr);
        dc.SelectObject(MakeFont(cell, c.height, 400, c.face));
        EXPECT_EQ(dc.GetTextExtent(L"15").cy, c.height);
        dc.SelectObject(MakeFont(em, -c.height, 400, c.face));
        // Every face's cell is taller than its em.
        EXPECT_GT(dc.GetTextExtent(L"15").cy, c.height);
    }
}

// Draws the same text in both modes. OPAQUE paints the whole cell green, so no white remains and
// the ink bounds equal the cell. TRANSPARENT draws only the glyphs and leaves more than half the
// cell white.
TEST_F(Drawing, OpaqueTextFillsItsCellWithTheBackgroundColour) {
    CFont label;
    for (const int mode : {OPAQUE, TRANSPARENT}) {
        SCOPED_TRACE(mode);
        SetUp();
        CClientDC dc(nullptr);
        // The same CFont is reused on each pass; DeleteObject at the end of the loop frees it so
        // CreateFontW can run again.
        dc.SelectObject(MakeFont(label, 18, 400, L"Arial"));
        dc.SetBkMode(mode);
        dc.SetBkColor(RGB(0, 255, 0));
        const CSize extent = dc.GetTextExtent(L"15");
        dc.TextOutW(40, 40, CString(L"15"));
        const CRect cell(40, 40, 40 + extent.cx, 40 + extent.cy);
        const auto whiteInCell = std::ranges::count_if(
            PointsOf({cell}), [](CPoint p) { return platform::ScreenPixel(p.x, p.y) == kWhite; });
        if (mode == OPAQUE) {
            EXPECT_EQ(whiteInCell, 0);
            EXPECT_EQ(Bounds(Ink()), cell);
        } else {
            EXPECT_GT(whiteInCell, extent.cx * extent.cy / 2);
        }
        label.DeleteObject();
    }
}

// Uses the default font. The ink must lie inside the rectangle, with its centre within 3 pixels of
// the rectangle's centre, here x 78 and y 37.5.
TEST_F(Drawing, CentredTextSitsInTheMiddleOfItsRectangle) {
    CClientDC dc(nullptr);
    dc.SetBkMode(TRANSPARENT);
    CRect rect(20, 20, 136, 55);
    dc.DrawTextW(CString(L"开  始"), &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    const CRect box = Bounds(Ink());
    ASSERT_FALSE(Ink().empty());
    EXPECT_TRUE(rect.PtInRect(CPoint(box.left, box.top)));
    // Bounds has exclusive right and bottom edges, so the last inked pixel is at right - 1, bottom
    // - 1.
    EXPECT_TRUE(rect.PtInRect(CPoint(box.right - 1, box.bottom - 1)));
    EXPECT_NEAR((box.left + box.right) / 2.0, (rect.left + rect.right) / 2.0, 3.0);
    EXPECT_NEAR((box.top + box.bottom) / 2.0, (rect.top + rect.bottom) / 2.0, 3.0);
}

struct FrameCase {
    UINT state;
    COLORREF topLeft;
    COLORREF bottomRight;
};

// The black background shows where the frame reaches. Raised, the top and left edges are white and
// the right and bottom dark grey; DFCS_PUSHED swaps them. The rectangle covers x 10 to 125 and y
// 10 to 44, so x 9 and x 126 must stay black, and (60,27) gets kFaceColor.
TEST_F(Drawing, PushButtonFrameIsRaisedAndSinksWhileHeld) {
    const FrameCase cases[] = {
        {DFCS_BUTTONPUSH, RGB(255, 255, 255), RGB(105, 105, 105)},
        {DFCS_BUTTONPUSH | DFCS_PUSHED, RGB(105, 105, 105), RGB(255, 255, 255)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        CClientDC dc(nullptr);
        // There is no SetUp per case; this fill resets the surface instead.
        dc.FillSolidRect(0, 0, kWidth, kHeight, RGB(0, 0, 0));
        CRect rect(10, 10, 126, 45);
        EXPECT_TRUE(dc.DrawFrameControl(&rect, DFC_BUTTON, c.state));
        EXPECT_EQ(platform::ScreenPixel(10, 20), c.topLeft);
        EXPECT_EQ(platform::ScreenPixel(50, 10), c.topLeft);
        EXPECT_EQ(platform::ScreenPixel(125, 20), c.bottomRight);
        EXPECT_EQ(platform::ScreenPixel(50, 44), c.bottomRight);
        EXPECT_EQ(platform::ScreenPixel(60, 27), platform::kFaceColor);
        EXPECT_EQ(platform::ScreenPixel(9, 20), RGB(0, 0, 0));
        EXPECT_EQ(platform::ScreenPixel(126, 20), RGB(0, 0, 0));
    }
}

TEST_F(Drawing, SurfaceSavesAsPng) {
    {
        // Scoped so the context is destroyed before the surface is saved.
        CClientDC dc(nullptr);
        dc.FillSolidRect(5, 6, 10, 10, RGB(12, 34, 56));
    }
    const std::string path = testing::TempDir() + "surface.png";
    // Writes the surface, reads the file back through cairo, and checks its size and the pixel at
    // (5,6) that the fill wrote.
    ASSERT_TRUE(platform::SaveScreenPng(path));
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(png), kWidth);
    EXPECT_EQ(cairo_image_surface_get_height(png), kHeight);
    // Cairo image rows are stride bytes apart, so row 6 starts at data + 6 * stride, and the pixel
    // at x 5 is row[5] as a 32-bit word.
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        cairo_image_surface_get_data(png) + 6 * cairo_image_surface_get_stride(png));
    // Cairo's 32-bit pixel formats keep red, green and blue in the low 24 bits, which gives
    // 0x0C2238 for RGB(12,34,56).
    EXPECT_EQ(row[5] & 0xFFFFFF, 0x0C2238u);
    cairo_surface_destroy(png);
    std::remove(path.c_str());
}

// Records what the presenter is asked to show.
class PresenterLog : public testing::Test {
protected:
    // Installs a presenter that appends each shown rectangle to shown. The lambda captures this,
    // so TearDown must remove it before the fixture is destroyed.
    void SetUp() override {
        platform::ResizeScreenSurface(kWidth, kHeight);
        platform::SetPresenter([this](const RECT& r) { shown.push_back(r); });
    }
    void TearDown() override { platform::SetPresenter(nullptr); }
    std::vector<CRect> shown;
};

// Outside a paint, each draw is shown at once: 30 by 40 at (10,20) becomes {10,20,40,60}, and a 20
// by 20 fill from (-5,150) is clipped to {0,150,15,160}.
TEST_F(PresenterLog, DrawingShowsAtOnceOutsideAPaint) {
    CClientDC dc(nullptr);
    dc.FillSolidRect(10, 20, 30, 40, RGB(1, 1, 1));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], CRect(10, 20, 40, 60));
    // Clipped to the surface.
    dc.FillSolidRect(-5, 150, 20, 20, RGB(1, 1, 1));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], CRect(0, 150, 15, kHeight));
}

// While a FrameBatch lives, draws accumulate. FlushScreen shows the union of {10,10,15,15} and
// {50,30,55,35}, which is {10,10,55,35}. Later draws are held again and shown when the batch ends
// with the block.
TEST_F(PresenterLog, PaintShowsItsChangesTogetherOrWhenFlushed) {
    {
        platform::FrameBatch paint;
        CClientDC dc(nullptr);
        dc.FillSolidRect(10, 10, 5, 5, RGB(1, 1, 1));
        dc.FillSolidRect(50, 30, 5, 5, RGB(1, 1, 1));
        EXPECT_TRUE(shown.empty());
        platform::FlushScreen();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], CRect(10, 10, 55, 35));
        dc.FillSolidRect(0, 0, 2, 2, RGB(1, 1, 1));
        EXPECT_EQ(shown.size(), 1u);
    }
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], CRect(0, 0, 2, 2));
}

// A window that logs its paints and commands; an owner-drawn button that logs
// what it is asked to draw.
struct Log {
    // Handler output in call order, shared by a window and its buttons so the tests can compare
    // the whole sequence.
    std::vector<std::string> lines;
};

// Logs each paint, and logs each command as "command" followed by the id, returning TRUE.
class LoggingWindow : public CWnd {
public:
    explicit LoggingWindow(Log& log) : log_(log) {}
    void OnPaint() override {
        CPaintDC dc(this);
        log_.lines.push_back("paint");
    }
    BOOL OnCommand(UINT id) override {
        log_.lines.push_back("command " + std::to_string(id));
        return TRUE;
    }

private:
    Log& log_;
};

// Logs the id, caption, item size and selected state of each owner-draw request, then fills the
// item blue so the test can find where it drew.
class LoggingButton : public CButton {
public:
    explicit LoggingButton(Log& log) : log_(log) {}
    void DrawItem(LPDRAWITEMSTRUCT item) override {
        CString caption;
        GetWindowTextW(caption);
        // rcItem is in the button's own coordinates, so only its size goes into the log.
        const CRect r(item->rcItem);
        log_.lines.push_back("draw " + std::to_string(item->CtlID) + " " +
                             platform::ToUtf8(caption.str()) + " " + std::to_string(r.Width()) +
                             "x" + std::to_string(r.Height()) +
                             ((item->itemState & ODS_SELECTED) ? " selected" : ""));
        CDC* dc = CDC::FromHandle(item->hDC);
        dc->FillSolidRect(&item->rcItem, RGB(0, 0, 200));
    }

private:
    Log& log_;
};

// Updating the shown parent paints the parent first, which erases to kFaceColor, and then the
// child button. The button's 116x35 item drawn in its own coordinates lands at {50,60,166,95} on
// the surface.
TEST_F(Drawing, ParentPaintsFirstWithItsBackgroundThenItsButtons) {
    Log log;
    LoggingWindow parent(log);
    LoggingButton button(log);
    parent.ShowWindow(SW_SHOW);
    ASSERT_TRUE(button.Create(L"开  始", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW,
                              CRect(50, 60, 166, 95), &parent, 1002));
    parent.UpdateWindow();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"paint", "draw 1002 开  始 116x35"}));
    // Erased to the dialog's face; the button drew in its own coordinates.
    EXPECT_EQ(platform::ScreenPixel(10, 10), platform::kFaceColor);
    EXPECT_EQ(Bounds(PixelsWhere([](COLORREF c) { return c == RGB(0, 0, 200); })),
              CRect(50, 60, 166, 95));

    // Nothing waits: nothing is painted. Without erasing the board stays.
    log.lines.clear();
    // With nothing invalid, a second update runs no paint.
    parent.UpdateWindow();
    EXPECT_TRUE(log.lines.empty());
    {
        CClientDC dc(&parent);
        dc.FillSolidRect(0, 0, 5, 5, RGB(9, 9, 9));
    }
    // Invalidate(FALSE) repaints without erasing, so the dark pixel at (0,0) survives while the
    // parent and the button both paint again, giving two log lines.
    parent.Invalidate(FALSE);
    parent.UpdateWindow();
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(platform::ScreenPixel(0, 0), RGB(9, 9, 9));
}

// Press and release inside the button: it redraws selected, redraws normal, then sends its id,
// IDCANCEL, logged as 2, as a command to the parent.
TEST_F(Drawing, ButtonClickIsACommandWhenReleasedOverIt) {
    Log log;
    LoggingWindow parent(log);
    LoggingButton button(log);
    ASSERT_TRUE(button.Create(L"退  出", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW,
                              CRect(10, 10, 126, 45), &parent, IDCANCEL));
    // Draws once and clears the log, so only click-driven draws are recorded.
    button.UpdateWindow();
    log.lines.clear();

    // Mouse points are in button coordinates.
    button.OnLButtonDown(MK_LBUTTON, CPoint(5, 5));
    button.OnLButtonUp(0, CPoint(6, 6));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"draw 2 退  出 116x35 selected",
                                                   "draw 2 退  出 116x35", "command 2"}));
    // Let go elsewhere: the face comes back up and no command is sent.
    log.lines.clear();
    button.OnLButtonDown(MK_LBUTTON, CPoint(5, 5));
    button.OnLButtonUp(0, CPoint(200, 5));
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"draw 2 退  出 116x35 selected", "draw 2 退  出 116x35"}));
}

TEST_F(Drawing, HeldButtonIsDownOnlyWhileThePointerIsOnIt) {
    Log log;
    LoggingWindow parent(log);
    LoggingButton button(log);
    ASSERT_TRUE(button.Create(L"开  始", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW,
                              CRect(10, 10, 126, 45), &parent, 1002));
    button.UpdateWindow();
    log.lines.clear();

    // Moves without the button held draw nothing.
    button.OnMouseMove(0, CPoint(5, 5));
    EXPECT_TRUE(log.lines.empty());

    // Held: up when dragged off (once, however far), down again when back on.
    button.OnLButtonDown(MK_LBUTTON, CPoint(5, 5));
    // x 116 is one past the last column of a 116-wide button, so this move goes off and redraws
    // the button up; the move to 300 draws nothing more.
    button.OnMouseMove(MK_LBUTTON, CPoint(116, 5));
    button.OnMouseMove(MK_LBUTTON, CPoint(300, 5));
    // (115,34) is the bottom-right pixel, back on the button; (115,35) is one row below it, off
    // again.
    button.OnMouseMove(MK_LBUTTON, CPoint(115, 34));
    button.OnMouseMove(MK_LBUTTON, CPoint(115, 35));
    // Let go off the button: no command.
    button.OnLButtonUp(0, CPoint(115, 35));
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "draw 1002 开  始 116x35 selected", "draw 1002 开  始 116x35",
                             "draw 1002 开  始 116x35 selected", "draw 1002 开  始 116x35"}));

    // Dragged off and back, then let go on it: the click counts.
    log.lines.clear();
    button.OnLButtonDown(MK_LBUTTON, CPoint(5, 5));
    // x -1 is off the button and x 0 is back on, so the release at 0 counts.
    button.OnMouseMove(MK_LBUTTON, CPoint(-1, 5));
    button.OnMouseMove(MK_LBUTTON, CPoint(0, 5));
    button.OnLButtonUp(0, CPoint(0, 5));
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{
                  "draw 1002 开  始 116x35 selected", "draw 1002 开  始 116x35",
                  "draw 1002 开  始 116x35 selected", "draw 1002 开  始 116x35", "command 1002"}));
}

// A context on a child created without WS_VISIBLE still clips to the child's rectangle in the
// parent, so a far larger fill inks only {50,60,80,90}.
TEST_F(Drawing, ChildContextIsClippedToTheChild) {
    CWnd parent;
    CButton child;
    ASSERT_TRUE(child.Create(L"", WS_CHILD, CRect(50, 60, 80, 90), &parent, 7));
    CClientDC dc(&child);
    dc.FillSolidRect(-10, -10, 200, 200, RGB(255, 0, 0));
    EXPECT_EQ(Bounds(Ink()), CRect(50, 60, 80, 90));
}

struct Utf8Case {
    std::wstring wide;
    std::string utf8;
};

// The cases cover one-, two-, three- and four-byte encodings; a lone surrogate unit and a value
// past the code point range both map to the same three-byte sequence.
TEST(WideText, ConvertsToUtf8) {
    const Utf8Case cases[] = {
        {L"15", "15"},
        {L"é", "\xC3\xA9"},
        {L"五", "\xE4\xBA\x94"},
        {L"\U0001F600", "\xF0\x9F\x98\x80"},
        {std::wstring(1, static_cast<wchar_t>(0xD800)), "\xEF\xBF\xBD"},
        {std::wstring(1, static_cast<wchar_t>(0x110000)), "\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::ToUtf8(c.wide), c.utf8);
    }
}

}  // namespace
