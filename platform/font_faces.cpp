#include "platform/font_faces.h"

#include <pango/pangocairo.h>

#include <cmath>

#include "platform/cstring.h"

namespace {

constexpr std::string_view kChineseSans = "WenQuanYi Zen Hei";
// Height of the cell when the game leaves it to the system.
constexpr int kDefaultCellHeight = 16;

struct Metrics {
    double ascent = 0;
    double descent = 0;
};

// Metrics of the first face of the family list at the given pixel size: the
// face that Latin and Chinese text of the game is set in.
Metrics MeasureAt(PangoFontDescription* description, double pixels) {
    pango_font_description_set_absolute_size(description, pixels * PANGO_SCALE);
    PangoFont* font = pango_context_load_font(platform::TextContext(), description);
    Metrics m;
    if (font != nullptr) {
        PangoFontMetrics* metrics = pango_font_get_metrics(font, nullptr);
        m.ascent = static_cast<double>(pango_font_metrics_get_ascent(metrics)) / PANGO_SCALE;
        m.descent = static_cast<double>(pango_font_metrics_get_descent(metrics)) / PANGO_SCALE;
        pango_font_metrics_unref(metrics);
        g_object_unref(font);
    }
    return m;
}

}  // namespace

namespace platform {

std::string FontFamilies(std::wstring_view face) {
    if (face == L"黑体" || face == L"SimHei" || face.empty()) {
        return "WenQuanYi Zen Hei,sans-serif";
    }
    if (face == L"华文楷体" || face == L"STKaiti") {
        return "AR PL UKai CN,WenQuanYi Zen Hei,serif";
    }
    if (face == L"Arial") {
        return "Liberation Sans,WenQuanYi Zen Hei";
    }
    return ToUtf8(face) + "," + std::string(kChineseSans) + ",sans-serif";
}

PangoContext* TextContext() {
    static PangoContext* context = [] {
        PangoContext* c = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
        pango_cairo_context_set_font_options(c, options);
        cairo_font_options_destroy(options);
        return c;
    }();
    return context;
}

ResolvedFont ResolveFont(int height, int weight, std::wstring_view face) {
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, FontFamilies(face).c_str());
    pango_font_description_set_weight(description,
                                      static_cast<PangoWeight>(weight > 0 ? weight : 400));

    // The face's proportions, measured large so that rounding does not count.
    constexpr double kProbe = 1000;
    const Metrics probe = MeasureAt(description, kProbe);
    const double cellPerEm =
        probe.ascent + probe.descent > 0 ? (probe.ascent + probe.descent) / kProbe : 1.0;
    const double ascentPerEm = probe.ascent > 0 ? probe.ascent / kProbe : 0.8;

    const double cell =
        height > 0 ? height : (height < 0 ? -height * cellPerEm : kDefaultCellHeight);
    const double em = cell / cellPerEm;
    pango_font_description_set_absolute_size(description, em * PANGO_SCALE);

    ResolvedFont font;
    font.description = description;
    font.ascent = static_cast<int>(std::lround(em * ascentPerEm));
    font.cellHeight = static_cast<int>(std::lround(cell));
    return font;
}

}  // namespace platform

// Fontconfig (under pango) and D-Bus (under SDL) keep memory they never free;
// a sanitizer build must not count it against the program.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}
