/*
 * Plays a script's tap on a crossword cell as simulated finger input. TapCell checks its
 * arguments, lets the camera settle, then loops: it finds the cell's world point, projects it to
 * the screen, and either taps there or drags the grid closer and measures again. Each wait or drag
 * runs frames that can change the scene, so the grid, camera and cell are looked up afresh on each
 * pass. An empty result means the tap was sent; a string is the reason it was not.
 */
#include "game/play/GridScriptCommands.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "game/play/GridManager.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Raycaster.h"
#include "platform/ui/TapArea.h"

namespace Crossword {

namespace {

// Takes the text only when the parse uses up all of it: "3" and "-3" read, while "", "3x", "+3"
// and a value too large for an int give none.
std::optional<int> Number(const std::string& text) {
    int n = 0;
    const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
    return n;
}

// Compared member by member without a tolerance, so a pan, a zoom and a changed viewport each
// count as movement.
struct CameraPose {
    Engine::Vec3 position;
    float size = 0.0f;
    Engine::Rect viewport;
    bool operator==(const CameraPose&) const = default;
};

CameraPose PoseOf(const UI::Camera& camera) {
    return {camera.Position(), camera.OrthographicSize(), camera.Viewport()};
}

// Runs frames, at most `limit`, until the camera has not moved for one frame.
void WaitUntilStill(Window::ScriptCommandRegistry::Context& context, int limit) {
    for (int i = 0; i < limit; ++i) {
        const UI::Camera* camera = UI::Camera::Main();
        if (!camera) return;
        const CameraPose before = PoseOf(*camera);
        context.stepFrame();
        // Fetched again because the frame may have removed or replaced the camera; the pointer
        // from before the frame must not be read.
        camera = UI::Camera::Main();
        if (camera && PoseOf(*camera) == before) return;
    }
}

// `halfOffset` is a fraction of the area's height, measured from its centre: with a height of 100,
// 0.25 gives 25 units up, the middle of the upper half.
Engine::Vec2 WorldPoint(const UI::TapArea& area, float halfOffset) {
    const Engine::Vec3 p = area.GetObject().Transform().WorldPosition();
    return {p.x + area.Center().x, p.y + area.Center().y + halfOffset * area.Size().y};
}

// The world point of the cell's tap: a clue cell's half by its own tap areas, a letter cell's middle or a
// quarter of its height up or down.
std::optional<Engine::Vec2> CellPoint(const GridCell& cell, const std::string& half) {
    if (const ClueTile* clue = cell.clueTile.Get()) {
        // With no half named this picks the top area, which then serves a clue that has no bottom
        // one. When both exist, the point midway between their centres is used instead.
        const UI::TapArea* area = half == "bottom" ? clue->bottomTapArea.Get() : clue->topTapArea.Get();
        if (half.empty() && clue->topTapArea && clue->bottomTapArea) {
            const Engine::Vec2 top = WorldPoint(*clue->topTapArea, 0.0f);
            const Engine::Vec2 bottom = WorldPoint(*clue->bottomTapArea, 0.0f);
            return Engine::Vec2{(top.x + bottom.x) * 0.5f, (top.y + bottom.y) * 0.5f};
        }
        if (area) return WorldPoint(*area, 0.0f);
    }
    // Only a blank tile's tap area uses this offset; the last fallback, the tile's own position,
    // is the same for either half.
    const float offset = half == "top" ? 0.25f : half == "bottom" ? -0.25f : 0.0f;
    if (const BlankTile* blank = cell.blankTile.Get(); blank && blank->tapArea)
        return WorldPoint(*blank->tapArea, offset);
    if (const BaseTile* tile = cell.GetTile()) {
        const Engine::Vec3 p = tile->GetObject().Transform().WorldPosition();
        return Engine::Vec2{p.x, p.y};
    }
    return std::nullopt;
}

// The inset keeps the finger off the very edge: a view from x 0 to 100 accepts 2 to 98, both ends
// included.
bool Inside(const Engine::Rect& r, Engine::Vec2 p) {
    constexpr float Inset = 2.0f;
    return p.x >= r.x + Inset && p.x <= r.XMax() - Inset && p.y >= r.y + Inset && p.y <= r.YMax() - Inset;
}

// An object counts as within itself, and null is within nothing, so a ray that hits nothing fails
// the check in TapCell.
bool IsWithin(const Engine::Object* o, const Engine::Object& ancestor) {
    for (; o; o = o->Parent())
        if (o == &ancestor) return true;
    return false;
}

// One finger from one point to another, a few frames long, so the camera pans as under a finger.
void Drag(Window::ScriptCommandRegistry::Context& context, Engine::Vec2 from, Engine::Vec2 to) {
    constexpr int Steps = 8;
    // Press, eight moves and release each get a frame of their own, ten in all. The last move has
    // t = 1 and so already lands on `to`, where the finger then lifts.
    context.input.FingerDown(0, from);
    context.stepFrame();
    for (int i = 1; i <= Steps; ++i) {
        const float t = static_cast<float>(i) / Steps;
        context.input.FingerMove(0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        context.stepFrame();
    }
    context.input.FingerUp(0, to, true);
    context.stepFrame();
}

}  // namespace

void GridScriptCommands::Register() { Window::ScriptCommandRegistry::Register("tap-cell", TapCell); }

// A manager whose grid is not built yet, or whose object is inactive, is passed over, so callers
// may use `grid` without a check.
GridManager* GridScriptCommands::GridOnScreen(Engine::World& world) {
    for (GridManager* grid : world.FindObjectsOfType<GridManager>())
        if (grid->grid && grid->GetObject().ActiveInHierarchy()) return grid;
    return nullptr;
}

std::optional<std::string> GridScriptCommands::TapCell(Window::ScriptCommandRegistry::Context& context,
                                                       const std::vector<std::string>& args) {
    if (args.size() != 2 && args.size() != 3) return "expects COL ROW and at most top or bottom";
    const auto col = Number(args[0]);
    const auto row = Number(args[1]);
    if (!col || !row) return "COL and ROW are whole numbers";
    const std::string half = args.size() == 3 ? args[2] : std::string();
    if (!half.empty() && half != "top" && half != "bottom") return "the half is top or bottom";
    const GridManager* manager = GridOnScreen(context.world);
    if (!manager) return "no grid on screen";
    const int cols = manager->grid->Cols();
    const int rows = manager->grid->Rows();
    if (*col < 0 || *row < 0 || *col >= cols || *row >= rows)
        return "the grid has " + std::to_string(cols) + " columns and " + std::to_string(rows) + " rows";
    // Cells are numbered row by row: with 10 columns, column 3 of row 2 is index 23.
    const int index = *row * cols + *col;
    // At most StillFrames: a camera that never settles gets the tap where it is then.
    WaitUntilStill(context, StillFrames);

    // The count is tested after the position, so MaxDrags drags allow one more look than there are
    // drags: 20 drags, 21 looks.
    for (int drags = 0;; ++drags) {
        manager = GridOnScreen(context.world);
        const UI::Camera* camera = UI::Camera::Main();
        if (!manager || !camera) return "the grid is gone";
        const GridCell* record = manager->grid->GetCell(index);
        if (!record || !record->GetTile()) return "that cell has no tile";
        const GridCell& cell = *record;
        const auto world = CellPoint(cell, half);
        if (!world) return "that cell has no tile";
        const Engine::Rect view = camera->PixelRect();
        const Engine::Vec2 at = camera->WorldToScreenPoint({world->x, world->y, 0.0f});
        if (Inside(view, at)) {
            // Cast before the finger goes down, so that a popup lying over the cell makes the
            // command fail instead of receiving the tap. A hit on a child of the tile counts as
            // the tile.
            const UI::Raycaster::Hit hit = UI::Raycaster::Raycast(context.world, at);
            const Engine::Object& tile = cell.GetTile()->GetObject();
            if (!IsWithin(hit.object, tile)) {
                return "the tap would go to " + (hit.object ? hit.object->Path() : std::string("nothing")) +
                       ", not the cell";
            }
            context.input.FingerDown(0, at);
            context.input.FingerUp(0, at, true);
            context.stepFrame();
            return std::nullopt;
        }
        if (drags >= MaxDrags) return "the cell stays outside the grid's viewport";
        // Drag the cell toward the middle of the viewport, at most 0.8 of the view per drag, so the finger
        // starts and ends inside it.
        const Engine::Vec2 middle = view.Center();
        Engine::Vec2 move{middle.x - at.x, middle.y - at.y};
        // In a view of 1000 by 600 the limit is 480. A move of (600, 800) has length 1000 and
        // shrinks to (288, 384), so the finger runs from (-144, -192) to (144, 192) around the
        // middle.
        const float limit = std::min(view.width, view.height) * 0.8f;
        const float length = std::hypot(move.x, move.y);
        if (length > limit) move = {move.x * limit / length, move.y * limit / length};
        Drag(context, {middle.x - move.x * 0.5f, middle.y - move.y * 0.5f},
             {middle.x + move.x * 0.5f, middle.y + move.y * 0.5f});
        // The next pass projects the cell again, and a camera still gliding would give a point
        // that is out of date by the time of the tap.
        WaitUntilStill(context, StillFrames);
    }
}

}  // namespace Crossword
