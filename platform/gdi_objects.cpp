/*
 * Gives pens, brushes and fonts their attributes once: each create call refuses an object already
 * created, and DeleteObject clears that mark so the object can be created again. A font keeps the
 * pango description and metrics resolved from its height, weight and face, and frees that
 * description when deleted or destroyed.
 */
#include "platform/gdi_objects.h"

#include <pango/pango.h>

#include "platform/font_faces.h"

// Returns whether the object was created before, so a second call gives FALSE.
BOOL CGdiObject::DeleteObject() {
    const bool had = created_;
    created_ = false;
    return had ? TRUE : FALSE;
}

BOOL CPen::CreatePen(int penStyle, int width, COLORREF color) {
    if (created_ || penStyle != PS_SOLID) {
        return FALSE;
    }
    // A width of 0 or less draws one pixel wide.
    width_ = width > 0 ? width : 1;
    color_ = color;
    created_ = true;
    return TRUE;
}

BOOL CBrush::CreateSolidBrush(COLORREF color) {
    if (created_) {
        return FALSE;
    }
    color_ = color;
    created_ = true;
    return TRUE;
}

CFont::~CFont() { DeleteObject(); }

BOOL CFont::CreateFontW(int height, int /*width*/, int /*escapement*/, int /*orientation*/,
                        int weight, BYTE /*italic*/, BYTE /*underline*/, BYTE /*strikeOut*/,
                        BYTE /*charSet*/, BYTE /*outPrecision*/, BYTE /*clipPrecision*/,
                        BYTE /*quality*/, BYTE /*pitchAndFamily*/, LPCTSTR faceName) {
    if (created_) {
        return FALSE;
    }
    // A null face name resolves as the empty face.
    const auto font = platform::ResolveFont(height, weight, faceName != nullptr ? faceName : L"");
    description_ = font.description;
    ascent_ = font.ascent;
    cellHeight_ = font.cellHeight;
    created_ = true;
    return TRUE;
}

BOOL CFont::DeleteObject() {
    if (description_ != nullptr) {
        pango_font_description_free(description_);
        description_ = nullptr;
    }
    return CGdiObject::DeleteObject();
}
