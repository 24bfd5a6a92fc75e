// Maps the face names and heights that the game asks for to installed fonts:
// pango family lists that hold Chinese glyphs, and a pixel size chosen so that
// a positive height is the character cell (ascent + descent), as the game's
// layout expects, and a negative one the em height.
#pragma once

#include <pango/pango.h>

#include <string>
#include <string_view>

namespace platform {

// "黑体"/"SimHei", "华文楷体"/"STKaiti" and "Arial" have fixed substitutes;
// any other face keeps its name with a Chinese face behind it.
std::string FontFamilies(std::wstring_view face);

struct ResolvedFont {
    PangoFontDescription* description = nullptr;  // owned by the caller
    int ascent = 0;                               // pixels above the baseline
    int cellHeight = 0;                           // ascent + descent in pixels
};
ResolvedFont ResolveFont(int height, int weight, std::wstring_view face);

// The context that lays out every text, with the text rendering options.
PangoContext* TextContext();

}  // namespace platform
