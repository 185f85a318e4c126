/*
 * Builds the letter, clue and block tiles of the grid, and the optional parts of the first two on
 * request. Register loads the sprites into one Parts object and captures it in the blank and clue
 * builders, which hand it to each tile they build. The helpers Link, Face, Label and Child apply
 * the settings tiles have in common; a builder that needs something else changes it on the
 * reference they return.
 */
#include "game/play/TileTemplates.h"

#include <memory>
#include <string>

#include "game/play/BlankTile.h"
#include "game/play/BlockTile.h"
#include "game/play/ClueTile.h"
#include "game/play/TileParts.h"
#include "platform/engine/World.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/TapArea.h"
#include "platform/ui/WorldLabel.h"
#include "toolkit/theme/ColorLink.h"
#include "toolkit/theme/ColorLinkRichText.h"
#include "toolkit/theme/SpriteResource.h"

namespace Crossword {
namespace {

using TavTools::TavTheme::ColorLink;
using TavTools::TavTheme::ColorLinkRichText;
using TavTools::TavTheme::SpriteResource;

constexpr std::string_view kLayer = "Cells";
constexpr float kFace = 0.94f;  // the gap between tiles shows the grid's background
constexpr float kCorner = 0.06f;

// Drawing order inside the layer; the background rises to 1 during its feedback.
enum Order { Background = 0, Highlight = 2, Cursor = 3, Arrow = 4, Text = 5 };

ColorLink& Link(Engine::Object& o, std::string_view styleKey = {}) {
    auto& link = o.AddComponent<ColorLink>();
    link.useDefaultStyleKey = false;
    link.SetActiveStyleKey(styleKey);
    return link;
}

using SpritePtr = std::shared_ptr<const Render::Sprite>;

// Callers may replace the size and corners on the returned renderer, as the cursor, the arrows and
// the clue line do. Without a sprite, the renderer is left with its size, corners and order.
UI::SpriteRenderer& Face(Engine::Object& o, int order, SpritePtr sprite = nullptr) {
    auto& renderer = o.AddComponent<UI::SpriteRenderer>();
    if (sprite) renderer.SetSprite(std::move(sprite));
    renderer.SetSize({kFace, kFace});
    renderer.SetCornerRadius(kCorner);
    renderer.SetSortingLayerName(kLayer);
    renderer.SetSortingOrder(order);
    return renderer;
}

// Text has the highest order, 5, so it is drawn over the background, highlight, cursor and arrows,
// even when it shares an object with the background.
UI::WorldLabel& Label(Engine::Object& o, Engine::Vec2 size) {
    auto& label = o.AddComponent<UI::WorldLabel>();
    label.SetRectSize(size);
    label.SetAlignment(Render::TextAlign::Center, Render::TextVerticalAlign::Middle);
    label.SetSortingLayerName(kLayer);
    label.SetSortingOrder(Text);
    return label;
}

// The parent must already belong to a world, since that world creates the child.
Engine::Object& Child(Engine::Object& parent, std::string name) {
    return parent.GetWorld()->CreateObject(std::move(name), &parent);
}

// Hides the child before the caller adds components, so the part is inactive while it is being put
// together.
Engine::Object& HiddenChild(Engine::Object& parent, std::string name) {
    Engine::Object& child = Child(parent, std::move(name));
    child.SetActive(false);
    return child;
}

// Holds sprites and nothing about a single tile, so one const instance can serve them all; what
// differs between tiles comes in as `parent`.
class Parts final : public TileParts {
public:
    SpritePtr cursor;
    // Register fills this in the same order, and Make picks by fixed index, so the two must change
    // together.
    SpritePtr arrows[4];  // "r", "rd", "d", "dr"

    Engine::Object& Make(Part part, Engine::Object& parent) const override {
        switch (part) {
            case Part::Highlight: {
                auto& highlight = HiddenChild(parent, "Highlight");
                Face(highlight, Highlight);
                // The theme's highlight is translucent, so the letter's correct and wrong colours show through it.
                Link(highlight, "grid_cell_highlight").overrideAlpha = true;
                return highlight;
            }
            case Part::Cursor: {
                // Its colour is the tile theme's "cursor", set by the tile.
                auto& cursorObject = HiddenChild(parent, "Cursor");
                Face(cursorObject, Cursor, cursor).SetCornerRadius(0.0f);
                return cursorObject;
            }
            // The holder draws nothing itself; it is the parent under which the four arrows are
            // made.
            case Part::ArrowHolder:
                return HiddenChild(parent, "Arrows");
            case Part::ArrowRight:
                return MakeArrow(parent, "Arrow r", arrows[0]);
            case Part::ArrowRightDown:
                return MakeArrow(parent, "Arrow rd", arrows[1]);
            case Part::ArrowDown:
                return MakeArrow(parent, "Arrow d", arrows[2]);
            case Part::ArrowDownRight:
                return MakeArrow(parent, "Arrow dr", arrows[3]);
            case Part::ClueLine: {
                auto& line = HiddenChild(parent, "Line");
                auto& lineSprite = Face(line, Arrow);
                lineSprite.SetSize({0.8f, 0.014f});
                lineSprite.SetCornerRadius(0.0f);
                Link(line, "grid_cell_clue_line");
                return line;
            }
        }
        // Reached only with a value outside the enumeration; an empty hidden object keeps the
        // returned reference valid.
        return HiddenChild(parent, "Part");
    }

private:
    static Engine::Object& MakeArrow(Engine::Object& holder, std::string name, const SpritePtr& sprite) {
        auto& arrow = HiddenChild(holder, std::move(name));
        auto& renderer = Face(arrow, Arrow, sprite);
        // An arrow covers the whole unit square instead of the 0.94 face, so its sprite reaches
        // 0.03 further on each side, up to the tile's edge.
        renderer.SetSize({1.0f, 1.0f});
        renderer.SetCornerRadius(0.0f);
        Link(arrow, "grid_cell_arrow");
        return arrow;
    }
};

// Read while a tile is being built, so a change affects tiles built afterwards and leaves existing
// ones as they are.
bool eagerParts = false;

void BuildBlank(Engine::Object& o, const std::shared_ptr<const Parts>& parts) {
    auto& tile = o.AddComponent<BlankTile>();
    tile.tileType = {CellType::Blank, std::string(TileTemplates::Blank)};
    // Has to be set before the eagerParts block below, because the tile makes its parts from it.
    tile.parts = parts;
    auto& tap = o.AddComponent<UI::TapArea>();
    // The full square, not the 0.94 face, so a tap in the gap between two tiles still lands on one
    // of them.
    tap.SetArea({0.0f, 0.0f}, {1.0f, 1.0f});
    tile.tapArea = &tap;

    // The background and the letter sit on the tile's own object: a grid has many tiles, and every
    // object costs its build.
    tile.tileBackground = &Face(o, Background);
    tile.colorLinkBg = &Link(o, "grid_cell_blank_back_idle");

    if (eagerParts) {
        tile.HighlightObject();
        tile.CursorObject();
        // Make returns the holder hidden, so it is switched on here before the arrows are made.
        tile.ArrowHolder()->SetActive(true);
        for (const char* code : {"r", "rd", "d", "dr"}) tile.ArrowObject(code);
    }

    auto& label = Label(o, {kFace, kFace});
    label.SetFontSize(0.62f);
    label.SetBold(true);
    label.SetWrapping(false);
    tile.letterValueText = &label;
    auto& textLink = o.AddComponent<ColorLinkRichText>();
    textLink.useDefaultStyleKey = false;
    textLink.SetActiveStyleKey("grid_cell_blank_text_idle");
    tile.colorLinkText = &textLink;
}

void BuildClue(Engine::Object& o, const std::shared_ptr<const Parts>& parts) {
    auto& tile = o.AddComponent<ClueTile>();
    tile.tileType = {CellType::Clue, std::string(TileTemplates::Clue)};
    tile.parts = parts;

    Face(o, Background);
    Link(o, "grid_cell_clue_back");

    auto& text = Child(o, "Clues");
    auto& label = Label(text, {0.9f, 0.9f});
    label.SetWrapping(true);
    label.SetAutoSize(true);
    // The text wraps at the label's width of 0.9 and takes a size in this range, so a long clue
    // gets smaller letters, but none below 0.075.
    label.SetFontSizeRange(0.075f, 0.17f);
    label.SetLineSpacing(0.92f);
    auto& textLink = text.AddComponent<ColorLinkRichText>();
    textLink.useDefaultStyleKey = false;
    textLink.SetActiveStyleKey("grid_cell_clue_text");
    tile.clueText = &label;

    if (eagerParts) tile.LineObject();

    // One object per half: a click goes to every handler of the object hit.
    for (const bool top : {true, false}) {
        auto& half = Child(o, top ? "Top" : "Bottom");
        auto& tap = half.AddComponent<UI::TapArea>();
        // The centres at 0.25 and -0.25 with height 0.5 cover y from 0 to 0.5 and from -0.5 to 0,
        // so the halves meet in the middle without overlapping.
        tap.SetArea({0.0f, top ? 0.25f : -0.25f}, {1.0f, 0.5f});
        (top ? tile.topTapArea : tile.bottomTapArea) = &tap;
    }
}

// Takes no parts, which lets Register pass this function directly as the template. Its background
// is a child object, unlike those of the other two tiles.
void BuildBlock(Engine::Object& o) {
    auto& tile = o.AddComponent<BlockTile>();
    tile.tileType = {CellType::Block, std::string(TileTemplates::Block)};
    auto& background = Child(o, "Background");
    Face(background, Background);
    Link(background, "grid_cell_block_back");
}

}  // namespace

void TileTemplates::SetEagerParts(bool eager) { eagerParts = eager; }

void TileTemplates::Register(Engine::World& world) {
    auto parts = std::make_shared<Parts>();
    parts->cursor = SpriteResource::Load("Sprites/Grid/cursor");
    const char* arrows[] = {"r", "rd", "d", "dr"};
    // For i = 1 this loads "Sprites/Grid/arrow_rd" into arrows[1], the one Make uses for
    // ArrowRightDown.
    for (int i = 0; i < 4; ++i) parts->arrows[i] = SpriteResource::Load(std::string("Sprites/Grid/arrow_") + arrows[i]);
    // Const from here on, once the sprites are filled in. Each lambda keeps its own shared
    // pointer, so the sprites live at least as long as the templates.
    std::shared_ptr<const Parts> shared = std::move(parts);
    world.RegisterTemplate(std::string(Blank), [shared](Engine::Object& o) { BuildBlank(o, shared); });
    world.RegisterTemplate(std::string(Clue), [shared](Engine::Object& o) { BuildClue(o, shared); });
    world.RegisterTemplate(std::string(Block), BuildBlock);
}

}  // namespace Crossword
