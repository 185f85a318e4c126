// A play-screen-like frame at 1080 x 1920: a 10 x 13 grid of rounded world cells with letters and wrapped
// clue texts, a 32-key keyboard, a title and a 50 % dimming overlay. Goals: a full frame <= 5 ms median on
// one core, an unchanged frame <= 0.1 ms.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "platform/log/Log.h"
#include "platform/render/CairoRenderer.h"
#include "platform/render/FontSystem.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/SceneRenderer.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/WorldLabel.h"

namespace {

// One complete scene per benchmark: the constructor creates the objects and runs a first frame, so
// the timed loops start after that work. Members are destroyed in reverse order of declaration and
// `cairo` keeps the address of `frame`, so `frame` has to stay declared before it.
struct PlayScreen {
    PlayScreen() : frame(1080, 1920), cairo(&frame) {
        Engine::Log::SetStderr(false);
        Render::FontSystem::UseConfigFile(std::string(BULMACA_SOURCE_DIR) + "/tests/support/fonts.conf");
        world.MakeCurrent();
        UI::Screen::SetSize(1080, 1920);
        scene = UI::SceneRenderer::Install(world, &cairo);
        scene->SetClearColor({0.95f, 0.95f, 0.97f, 1});

        Engine::Object& camObj = world.CreateObject("Main Camera");
        auto& cam = camObj.AddComponent<UI::Camera>();
        // Columns sit at x 0 to 9 and rows at y 0 to 12, so (4.5, 6) is the middle of the grid;
        // other loop bounds below need another centre here.
        cam.SetPosition({4.5f, 6.0f, -10});
        cam.SetOrthographicSize(6.8f);
        cam.SetViewport({0, 0.4f, 1, 0.5f});
        const char* clues[] = {"Başkent", "Eski dilde su", "Bir renk", "Kuş yuvası", "Ağaç türü\n\nSayı"};
        const char* letters[] = {"A", "Ş", "İ", "K", "Ğ", "Ü", "M", "E", "L", "Ç"};
        for (int r = 0; r < 13; ++r) {
            for (int c = 0; c < 10; ++c) {
                Engine::Object& tile = world.CreateObject("Tile");
                tile.Transform().SetLocalPosition({float(c), float(r), 0});
                tile.Transform().SetSizeDelta({1, 1});
                auto& sr = tile.AddComponent<UI::SpriteRenderer>();
                sr.SetSize({0.94f, 0.94f});
                sr.SetCornerRadius(0.12f);
                // r * 10 + c numbers the cells 0 to 129 and each third one is a clue: 44 clues and
                // 86 letters. As 10 leaves 1 when divided by 3, the clues move by one column from
                // row to row and form diagonals.
                const bool clue = (r * 10 + c) % 3 == 0;
                sr.SetColor(clue ? Engine::Color{0.3f, 0.35f, 0.7f, 1} : Engine::Color{1, 1, 1, 1});
                auto& label = tile.AddComponent<UI::WorldLabel>();
                label.SetAlignment(Render::TextAlign::Center, Render::TextVerticalAlign::Middle);
                if (clue) {
                    label.SetText(clues[(r + c) % 5]);
                    label.SetAutoSize(true);
                    label.SetFontSizeRange(0.05f, 0.3f);
                } else {
                    label.SetText(letters[(r * 7 + c) % 10]);
                    label.SetFontSize(0.6f);
                    // Bare pointers to components that live in the world; they stay usable because
                    // no benchmark destroys a tile.
                    cellLabels.push_back(&label);
                }
            }
        }

        Engine::Object& canvasObj = world.CreateObject("Canvas");
        canvasObj.AddComponent<UI::Canvas>();
        canvasObj.AddComponent<UI::CanvasScaler>();
        Engine::Object& title = world.CreateObject("Title", &canvasObj);
        title.Transform().SetAnchors({0, 1}, {1, 1});
        title.Transform().SetPivot({0.5f, 1});
        title.Transform().SetSizeDelta({0, 180});
        auto& titleLabel = title.AddComponent<UI::Label>();
        titleLabel.SetText("Paket 1\nBulmaca 7");
        titleLabel.SetFontSize(56);
        titleLabel.SetAlignment(Render::TextAlign::Center, Render::TextVerticalAlign::Middle);
        titleLabel.SetColor({0.1f, 0.1f, 0.2f, 1});
        const char* keys = "ERTYUIOPĞÜASDFGHJKLŞİZCVBNMÖÇ";
        // Splits the UTF-8 text into letters. A byte below 0x80 stands alone and any other is
        // taken as the start of a two-byte letter, which holds for the Turkish letters used here;
        // a character of three bytes, such as the "⌫" below, would be cut apart if it were put
        // into `keys`.
        const auto chars = [&] {
            std::vector<std::string> out;
            for (std::string_view s = keys; !s.empty();) {
                const int n = (static_cast<unsigned char>(s[0]) < 0x80) ? 1 : 2;
                out.emplace_back(s.substr(0, n));
                s.remove_prefix(n);
            }
            return out;
        }();
        for (int i = 0; i < 32; ++i) {
            Engine::Object& key = world.CreateObject("Key", &canvasObj);
            const int row = i / 11, col = i % 11;
            // Rows hold 11, 11 and 10 keys. Column 0 is at x -490 and column 10 at -490 + 980 =
            // 490, so a full row is centred; rows are at y 420, 260 and 100. The steps of 98 and
            // 160 leave gaps of 10 and 20 around keys of 88 x 140.
            key.Transform().SetFixed({0.5f, 0}, {88, 140}, {-490.0f + col * 98.0f, 420.0f - row * 160.0f});
            auto& img = key.AddComponent<UI::Image>();
            img.SetColor({1, 1, 1, 1});
            img.SetCornerRadius(16);
            Engine::Object& label = world.CreateObject("Label", &key);
            label.Transform().SetStretch();
            auto& l = label.AddComponent<UI::Label>();
            // There are 29 letters for 32 keys, so keys 29 to 31 fall back to the erase sign.
            l.SetText(i < static_cast<int>(chars.size()) ? chars[static_cast<std::size_t>(i)] : "⌫");
            l.SetFontSize(52);
            l.SetAlignment(Render::TextAlign::Center, Render::TextVerticalAlign::Middle);
            l.SetColor({0.1f, 0.1f, 0.2f, 1});
        }
        Engine::Object& dim = world.CreateObject("Dim", &canvasObj);
        dim.Transform().SetStretch();
        dim.AddComponent<UI::Image>().SetColor({0, 0, 0, 0.5f});
        world.RunFrames(1);
    }
    // `cairo` and `frame` are destroyed before `world`, so the renderer is detached first;
    // otherwise the installed scene could be left with a pointer to a dead one.
    ~PlayScreen() { scene->SetRenderer(nullptr); }

    Engine::World world;
    Render::Bitmap frame;
    Render::CairoRenderer cairo;
    std::shared_ptr<UI::SceneRenderer> scene;
    std::vector<UI::WorldLabel*> cellLabels;
};

void BM_PlayFrameFull(benchmark::State& state) {
    PlayScreen s;
    for (auto _ : state) {
        // Nothing in the scene changes between iterations, so without this request the loop would
        // time unchanged frames.
        s.scene->RequestRedraw();
        s.world.RunFrames(1);
    }
    state.counters["drawn"] = static_cast<double>(s.cairo.FramesDrawn());
}
// Five repetitions reported as aggregates give the median in which the frame goal is stated.
BENCHMARK(BM_PlayFrameFull)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PlayFrameTypingALetter(benchmark::State& state) {
    PlayScreen s;
    int i = 0;
    for (auto _ : state) {
        const std::size_t n = s.cellLabels.size();
        // Walks through the 86 letter labels, one per frame. The first pass writes "İ", the
        // second, from i = 86, writes "Ş", and so on in turn, so that from the second pass on a
        // label gets a text other than the one it holds.
        s.cellLabels[static_cast<std::size_t>(i) % n]->SetText((static_cast<std::size_t>(i) / n) % 2 ? "Ş" : "İ");
        ++i;
        s.world.RunFrames(1);
    }
    state.counters["drawn"] = static_cast<double>(s.cairo.FramesDrawn());
}
BENCHMARK(BM_PlayFrameTypingALetter)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PlayFrameUnchanged(benchmark::State& state) {
    PlayScreen s;
    // Taken after the set-up frame, so the counter shows only what the loop drew; 0 means that no
    // unchanged frame was drawn again.
    const auto drawn = s.cairo.FramesDrawn();
    for (auto _ : state) s.world.RunFrames(1);
    state.counters["redrawn"] = static_cast<double>(s.cairo.FramesDrawn() - drawn);
}
BENCHMARK(BM_PlayFrameUnchanged)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
