/*
 * Reads the arguments once from left to right and fills a `CommandLine`. Nothing is printed or
 * thrown: the first problem goes into `error` and ends the pass, so the caller has to look at
 * `error` before it uses the other fields. Sizes, rectangles, times and puzzle identifiers are
 * converted here and fail here, while file and folder names are taken as given. When an option
 * with a value is repeated, the last one wins.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace App {

// One literal that ends in a newline, so callers print it as it is. A new option has to be added
// both here and in `Parse`.
const char* CommandLine::Usage() {
    return "usage: bulmaca [options]\n"
           "  --headless            run without a window, with a fixed 1/60 s step\n"
           "  --frames N            run N frames (after the script, if any), then exit\n"
           "  --screenshot FILE     write the last frame as a PNG\n"
           "  --script FILE         play the commands of FILE (frames, tap, tap-text, tap-cell, type, key,\n"
           "                        back, screenshot, expect-active, expect-text, expect-state,\n"
           "                        wait-state, log-contains)\n"
           "  --size WxH            screen size in pixels (headless 1080x1920; the window fits the display)\n"
           "  --now \"YYYY-MM-DD HH:MM\"  the local time at start; it then advances with the game's time\n"
           "  --open ID             open that puzzle once the menu has started (tr_pp_1-3, tr_dp2308-15_ds);\n"
           "                        a script then starts once the game scene has started\n"
           "  --safe-area X,Y,W,H   simulate a notched screen's safe area, in pixels from the lower left\n"
           "  --data-dir DIR        where saves, preferences and the log go (or BULMACA_DATA_DIR)\n"
           "  --assets DIR          the folder that holds Resources (default: next to the program or\n"
           "                        in the source tree)\n"
           "  --notifications       list the scheduled local notifications and exit\n"
           "  --test-ads            show test adverts (by default no advert is ever served)\n"
           "  --help                this text\n";
}

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine c;
    // Testing `error` in the loop condition keeps the first message: a later argument cannot
    // overwrite it.
    for (std::size_t i = 0; i < args.size() && c.error.empty(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves `i` onto it, so the loop's own step then passes it.
        // Whatever follows is the value, even another option: `--script --headless` names a script
        // called "--headless".
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                c.error = a + " needs a value";
                return std::nullopt;
            }
            return args[++i];
        };
        if (a == "--headless") {
            c.run.headless = true;
        } else if (a == "--frames") {
            if (auto v = value()) {
                int n = -1;
                const auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
                // `from_chars` stops at the first character that is no digit, so the end pointer
                // is checked too: "12x" yields 12 but stops at the x and is refused. "-1" converts
                // and fails on `n < 0`; an empty value fails with an error code.
                if (ec != std::errc() || p != v->data() + v->size() || n < 0) {
                    c.error = "--frames takes a whole number of frames, not \"" + *v + "\"";
                } else {
                    c.run.frames = n;
                }
            }
        } else if (a == "--screenshot") {
            if (auto v = value()) c.run.screenshot = *v;
        } else if (a == "--script") {
            if (auto v = value()) c.run.script = *v;
        } else if (a == "--size") {
            if (auto v = value()) {
                // An empty optional from the parser means the text was not understood, so the same
                // field serves as result and as test. `--safe-area`, `--now` and `--open` work
                // alike.
                c.run.size = Window::RunOptions::ParseSize(*v);
                if (!c.run.size) c.error = "--size takes WIDTHxHEIGHT, not \"" + *v + "\"";
            }
        } else if (a == "--safe-area") {
            if (auto v = value()) {
                c.run.safeArea = Window::RunOptions::ParseRect(*v);
                if (!c.run.safeArea) c.error = "--safe-area takes X,Y,W,H, not \"" + *v + "\"";
            }
        } else if (a == "--now") {
            if (auto v = value()) {
                // The format is exact, so a day without hours and minutes is refused.
                c.now = Engine::DateTime::ParseExact(*v, "yyyy-MM-dd HH:mm");
                if (!c.now) c.error = "--now takes \"YYYY-MM-DD HH:MM\", not \"" + *v + "\"";
            }
        } else if (a == "--open") {
            if (auto v = value()) {
                c.open = PuzzleOpener::Parse(*v);
                if (!c.open)
                    c.error =
                        "--open takes a puzzle identifier such as tr_pp_1-3 or tr_dp2308-15_ds, not \"" + *v + "\"";
            }
        } else if (a == "--data-dir") {
            if (auto v = value()) c.dataDir = *v;
        } else if (a == "--assets") {
            if (auto v = value()) c.assetsDir = *v;
        } else if (a == "--notifications") {
            c.listNotifications = true;
        } else if (a == "--test-ads") {
            c.testAds = true;
        } else if (a == "--help" || a == "-h") {
            // Does not end the loop: the rest is still read and may set `error` as well, which is
            // why Main looks at `help` first.
            c.help = true;
        } else {
            // A bare word ends up here too, as there are no positional arguments.
            c.error = "unknown option " + a;
        }
    }
    return c;
}

}  // namespace App
