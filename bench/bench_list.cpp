// Scrolling a virtualised list of 1,000 cells by one screen per frame, drawn at 1080 x 1920.
// Goal: <= 2 ms per frame.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/World.h"
#include "platform/log/Log.h"
#include "platform/render/CairoRenderer.h"
#include "platform/render/CountingRenderer.h"
#include "platform/render/FontSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListView.h"
#include "platform/ui/SceneRenderer.h"
#include "platform/ui/Screen.h"

namespace {

class Row : public UI::ListCellView {
    ENGINE_COMPONENT(Row)
public:
    // Null until the delegate first fills this row, then kept, so a reused row does not search for
    // its label again.
    UI::Label* label = nullptr;
};

struct Rows : UI::ListViewDelegate {
    Row* rowTemplate = nullptr;
    int GetNumberOfCells(UI::ListView&) override { return 1000; }
    float GetCellViewSize(UI::ListView&, int) override { return 250; }
    UI::ListCellView* GetCellView(UI::ListView& view, int i, int) override {
        auto* row = static_cast<Row*>(view.GetCellView(*rowTemplate));
        // Relies on the label's object being the first child of the row template, as ListScreen
        // builds it. Another child placed before it would be picked up instead.
        if (!row->label) row->label = row->GetObject().Child(0)->GetComponent<UI::Label>();
        // The text differs from row to row, so a reused row has to be given new text: index 141
        // becomes "Bulmaca 142  % 41".
        row->label->SetText("Bulmaca " + std::to_string(i + 1) + "  % " + std::to_string(i % 100));
        return row;
    }
};

struct ListScreen {
    explicit ListScreen(Render::Renderer* renderer) {
        Engine::Log::SetStderr(false);
        Render::FontSystem::UseConfigFile(std::string(BULMACA_SOURCE_DIR) + "/tests/support/fonts.conf");
        world.MakeCurrent();
        UI::Screen::SetSize(1080, 1920);
        scene = UI::SceneRenderer::Install(world, renderer);
        Engine::Object& canvas = world.CreateObject("Canvas");
        canvas.AddComponent<UI::Canvas>();
        canvas.AddComponent<UI::CanvasScaler>();
        Engine::Object& tmpl = world.CreateObject("Row Template", &canvas);
        // The template is only a pattern for the rows, so it is kept inactive and does not show up
        // as a row itself.
        tmpl.SetActive(false);
        rows.rowTemplate = &tmpl.AddComponent<Row>();
        auto& bg = tmpl.AddComponent<UI::Image>();
        bg.SetColor({1, 1, 1, 1});
        bg.SetCornerRadius(30);
        Engine::Object& text = world.CreateObject("Text", &tmpl);
        text.Transform().SetStretch();
        auto& l = text.AddComponent<UI::Label>();
        l.SetFontSize(60);
        l.SetColor({0.1f, 0.1f, 0.2f, 1});
        l.SetAlignment(Render::TextAlign::Center, Render::TextVerticalAlign::Middle);
        Engine::Object& listObj = world.CreateObject("List", &canvas);
        listObj.Transform().SetStretch();
        list = &listObj.AddComponent<UI::ListView>();
        list->SetSpacing(20);
        // Comes after rowTemplate is set, because GetCellView dereferences it as soon as the list
        // asks for a cell.
        list->SetDelegate(&rows);
        world.RunFrames(1);
    }
    // The renderer belongs to the calling benchmark, so the scene is detached from it here and not
    // left with the pointer.
    ~ListScreen() { scene->SetRenderer(nullptr); }

    Engine::World world;
    std::shared_ptr<UI::SceneRenderer> scene;
    Rows rows;
    UI::ListView* list = nullptr;
};

// Each step of 1920 passes about seven rows (250 high plus 20 spacing), so nearly every visible
// row is replaced in each frame, the costly case for a list that reuses its cells. At the end the
// position returns to 0, which lets the run go on for any number of iterations.
void Scroll(benchmark::State& state, Render::Renderer* renderer) {
    ListScreen s(renderer);
    for (auto _ : state) {
        float next = s.list->ScrollPosition() + 1920.0f;
        if (next >= s.list->ScrollSize()) next = 0;
        s.list->SetScrollPosition(next);
        s.world.RunFrames(1);
    }
}

// The bitmap and renderer are locals here, so they outlive the ListScreen that Scroll creates and
// destroys.
void BM_ListScrollOneScreenDrawn(benchmark::State& state) {
    Render::Bitmap frame(1080, 1920);
    Render::CairoRenderer cairo(&frame);
    Scroll(state, &cairo);
}
BENCHMARK(BM_ListScrollOneScreenDrawn)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Runs the same scrolling without the software renderer; the gap to the drawn variant shows
// roughly what drawing costs.
void BM_ListScrollOneScreenNoDrawing(benchmark::State& state) {
    Render::CountingRenderer counting;
    Scroll(state, &counting);
}
BENCHMARK(BM_ListScrollOneScreenNoDrawing)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
