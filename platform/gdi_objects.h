// Pens, brushes and fonts: objects that are built empty, given their drawing
// attributes once (CreatePen, CreateSolidBrush, CreateFontW) and selected into
// a device context. An object that was never created cannot be selected.
#pragma once

#include "platform/cstring.h"
#include "platform/win_types.h"

struct _PangoFontDescription;

constexpr int PS_SOLID = 0;

constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;
constexpr int FW_HEAVY = 900;

class CGdiObject {
public:
    CGdiObject() = default;
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;
    virtual ~CGdiObject() = default;

    BOOL IsCreated() const { return created_; }
    virtual BOOL DeleteObject();

protected:
    bool created_ = false;
};

class CPen : public CGdiObject {
public:
    CPen() = default;
    CPen(int penStyle, int width, COLORREF color) { CreatePen(penStyle, width, color); }
    // Only solid pens are drawn; width 0 draws one pixel wide.
    BOOL CreatePen(int penStyle, int width, COLORREF color);

    int Width() const { return width_; }
    COLORREF Color() const { return color_; }

private:
    int width_ = 1;
    COLORREF color_ = 0;
};

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
    BOOL CreateSolidBrush(COLORREF color);

    COLORREF Color() const { return color_; }

private:
    COLORREF color_ = 0;
};

class CFont : public CGdiObject {
public:
    CFont() = default;
    ~CFont() override;

    // A positive height is the character cell, a negative one the em height.
    // Width, escapement, orientation, style flags, character set, precision,
    // quality and pitch are accepted as the game passes them and not used.
    BOOL CreateFontW(int height, int width, int escapement, int orientation, int weight,
                     BYTE italic, BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                     BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, LPCTSTR faceName);
    BOOL DeleteObject() override;

    const _PangoFontDescription* Description() const { return description_; }
    int Ascent() const { return ascent_; }
    int CellHeight() const { return cellHeight_; }

private:
    _PangoFontDescription* description_ = nullptr;
    int ascent_ = 0;
    int cellHeight_ = 0;
};
