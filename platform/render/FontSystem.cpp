/*
 * Builds one process-wide Pango context on first use and hands out the same one until it is
 * released. Both getters go through Ensure, which returns at once while a context exists. Loading
 * another configuration or shutting down drops the context and raises the generation, so whoever
 * keeps a layout can compare numbers and see that it is stale.
 */
#include "platform/render/FontSystem.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include "platform/log/Log.h"

namespace Render {

namespace {

struct State {
    PangoFontMap* fontMap = nullptr;
    PangoContext* context = nullptr;
    cairo_font_options_t* options = nullptr;
    unsigned generation = 1;
};

State& S() {
    static State s;
    return s;
}

// Leaves the font options alone: they do not depend on the fontconfig setup, and the next context
// is given the same ones.
void Release() {
    State& s = S();
    if (s.context) g_object_unref(s.context);
    if (s.fontMap) g_object_unref(s.fontMap);
    s.context = nullptr;
    s.fontMap = nullptr;
}

}  // namespace

bool FontSystem::UseConfigFile(const std::filesystem::path& file) {
    FcConfig* config = FcConfigCreate();
    if (!FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(file.c_str()), FcTrue) ||
        !FcConfigBuildFonts(config)) {
        // A failed load returns before anything shared changes, so the previous configuration,
        // context and generation stay in force.
        Engine::Log::Error("Cannot read the font configuration " + file.string());
        FcConfigDestroy(config);
        return false;
    }
    FcConfigSetCurrent(config);
    FcConfigDestroy(config);  // the current-config slot keeps its own reference
    // Only drops the context; the next Ensure builds it again with a new font map.
    Release();
    ++S().generation;
    return true;
}

void FontSystem::Shutdown() {
    Release();
    if (S().options) {
        cairo_font_options_destroy(S().options);
        S().options = nullptr;
    }
    ++S().generation;
}

void FontSystem::Ensure() {
    State& s = S();
    if (s.context) return;
    if (!s.options) {
        s.options = cairo_font_options_create();
        cairo_font_options_set_hint_style(s.options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(s.options, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(s.options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_subpixel_order(s.options, CAIRO_SUBPIXEL_ORDER_DEFAULT);
    }
    // A font map of our own (not the process default), so a new fontconfig configuration takes effect.
    s.fontMap = pango_cairo_font_map_new();
    s.context = pango_font_map_create_context(s.fontMap);
    pango_cairo_context_set_font_options(s.context, s.options);
    // At 72 dpi one point is one unit, so a size of 12 points is 12 units.
    pango_cairo_context_set_resolution(s.context, 72.0);
    pango_context_set_language(s.context, pango_language_from_string("tr-tr"));
    // Keeps fractional glyph positions, so advances do not snap to whole units.
    pango_context_set_round_glyph_positions(s.context, FALSE);
}

PangoContext* FontSystem::Context() {
    Ensure();
    return S().context;
}

const cairo_font_options_t* FontSystem::FontOptions() {
    Ensure();
    return S().options;
}

unsigned FontSystem::Generation() { return S().generation; }

}  // namespace Render
