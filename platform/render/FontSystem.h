#pragma once

#include <filesystem>
#include <string_view>

typedef struct _PangoContext PangoContext;
typedef struct _PangoFontMap PangoFontMap;
typedef struct _cairo_font_options cairo_font_options_t;

namespace Render {

// The one Pango context all text is laid out with. Font options are fixed in code (no hinting, grey
// anti-aliasing, unhinted metrics), so a layout does not depend on the machine's font settings or on the
// scale it is drawn at. Fonts are found through fontconfig by family name.
class FontSystem {
public:
    static constexpr std::string_view DefaultFamily = "DejaVu Sans";

    // Makes fontconfig read only this configuration file (tests list the one font they render with).
    // Call before the first layout; a later call rebuilds the context, and laid-out texts lay out again.
    static bool UseConfigFile(const std::filesystem::path& file);

    // Frees the context at the end of the process (no text may be laid out after). The libraries keep
    // their own caches, which the sanitizer runs list as known leaks (tests/support/lsan.supp).
    static void Shutdown();

    static PangoContext* Context();
    static const cairo_font_options_t* FontOptions();
    // Grows whenever the context is rebuilt, so retained layouts know to lay out again.
    static unsigned Generation();

private:
    static void Ensure();
};

}  // namespace Render
