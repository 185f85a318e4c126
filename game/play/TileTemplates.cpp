#include "game/play/TileTemplates.h"

#include <memory>
#include <string>

#include "game/play/BlankTile.h"
#include "game/play/BlockTile.h"
#include "game/play/ClueTile.h"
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

struct TileSprites {
    SpritePtr cursor;
    SpritePtr arrows[4];  // "r", "rd", "d", "dr"
};

UI::SpriteRenderer& Face(Engine::Object& o, int order, SpritePtr sprite = nullptr) {
    auto& renderer = o.AddComponent<UI::SpriteRenderer>();
    if (sprite) renderer.SetSprite(std::move(sprite));
    renderer.SetSize({kFace, kFace});
    renderer.SetCornerRadius(kCorner);
    renderer.SetSortingLayerName(kLayer);
    renderer.SetSortingOrder(order);
    return renderer;
}

UI::WorldLabel& Label(Engine::Object& o, Engine::Vec2 size) {
    auto& label = o.AddComponent<UI::WorldLabel>();
    label.SetRectSize(size);
    label.SetAlignment(Render::TextAlign::Center, Render::TextVerticalAlign::Middle);
    label.SetSortingLayerName(kLayer);
    label.SetSortingOrder(Text);
    return label;
}

Engine::Object& Child(Engine::Object& parent, std::string name) {
    return parent.GetWorld()->CreateObject(std::move(name), &parent);
}

void BuildBlank(Engine::Object& o, const TileSprites& sprites) {
    auto& tile = o.AddComponent<BlankTile>();
    tile.tileType = {CellType::Blank, std::string(TileTemplates::Blank)};
    auto& tap = o.AddComponent<UI::TapArea>();
    tap.SetArea({0.0f, 0.0f}, {1.0f, 1.0f});
    tile.tapArea = &tap;

    // The background and the letter sit on the tile's own object: a grid has many tiles, and every
    // object costs its build.
    tile.tileBackground = &Face(o, Background);
    tile.colorLinkBg = &Link(o, "grid_cell_blank_back_idle");

    auto& highlight = Child(o, "Highlight");
    tile.highlightSprite = &Face(highlight, Highlight);
    tile.colorLinkHighlight = &Link(highlight, "grid_cell_highlight");
    // The theme's highlight is translucent, so the letter's correct and wrong colours show through it.
    tile.colorLinkHighlight->overrideAlpha = true;
    tile.highlightObj = &highlight;
    highlight.SetActive(false);

    // Its colour is the tile theme's "cursor", set when the tile starts.
    auto& cursor = Child(o, "Cursor");
    tile.cursorSprite = &Face(cursor, Cursor, sprites.cursor);
    tile.cursorSprite->SetCornerRadius(0.0f);
    tile.cursorObj = &cursor;
    cursor.SetActive(false);

    auto& arrows = Child(o, "Arrows");
    tile.arrowHolder = &arrows;
    const struct {
        const char* name;
        Engine::Ref<Engine::Object>* slot;
        const SpritePtr& sprite;
    } kinds[] = {{"r", &tile.arrowRight, sprites.arrows[0]},
                 {"rd", &tile.arrowRightDown, sprites.arrows[1]},
                 {"d", &tile.arrowDown, sprites.arrows[2]},
                 {"dr", &tile.arrowDownRight, sprites.arrows[3]}};
    for (const auto& kind : kinds) {
        auto& arrow = Child(arrows, std::string("Arrow ") + kind.name);
        auto& sprite = Face(arrow, Arrow, kind.sprite);
        sprite.SetSize({1.0f, 1.0f});
        sprite.SetCornerRadius(0.0f);
        Link(arrow, "grid_cell_arrow");
        *kind.slot = &arrow;
        arrow.SetActive(false);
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

void BuildClue(Engine::Object& o) {
    auto& tile = o.AddComponent<ClueTile>();
    tile.tileType = {CellType::Clue, std::string(TileTemplates::Clue)};

    Face(o, Background);
    Link(o, "grid_cell_clue_back");

    auto& text = Child(o, "Clues");
    auto& label = Label(text, {0.9f, 0.9f});
    label.SetWrapping(true);
    label.SetAutoSize(true);
    label.SetFontSizeRange(0.075f, 0.17f);
    label.SetLineSpacing(0.92f);
    auto& textLink = text.AddComponent<ColorLinkRichText>();
    textLink.useDefaultStyleKey = false;
    textLink.SetActiveStyleKey("grid_cell_clue_text");
    tile.clueText = &label;

    auto& line = Child(o, "Line");
    auto& lineSprite = Face(line, Arrow);
    lineSprite.SetSize({0.8f, 0.014f});
    lineSprite.SetCornerRadius(0.0f);
    Link(line, "grid_cell_clue_line");
    tile.line = &line;
    line.SetActive(false);

    // One object per half: a click goes to every handler of the object hit.
    for (const bool top : {true, false}) {
        auto& half = Child(o, top ? "Top" : "Bottom");
        auto& tap = half.AddComponent<UI::TapArea>();
        tap.SetArea({0.0f, top ? 0.25f : -0.25f}, {1.0f, 0.5f});
        (top ? tile.topTapArea : tile.bottomTapArea) = &tap;
    }
}

void BuildBlock(Engine::Object& o) {
    auto& tile = o.AddComponent<BlockTile>();
    tile.tileType = {CellType::Block, std::string(TileTemplates::Block)};
    auto& background = Child(o, "Background");
    Face(background, Background);
    Link(background, "grid_cell_block_back");
}

}  // namespace

void TileTemplates::Register(Engine::World& world) {
    auto sprites = std::make_shared<TileSprites>();
    sprites->cursor = SpriteResource::Load("Sprites/Grid/cursor");
    const char* arrows[] = {"r", "rd", "d", "dr"};
    for (int i = 0; i < 4; ++i)
        sprites->arrows[i] = SpriteResource::Load(std::string("Sprites/Grid/arrow_") + arrows[i]);
    world.RegisterTemplate(std::string(Blank), [sprites](Engine::Object& o) { BuildBlank(o, *sprites); });
    world.RegisterTemplate(std::string(Clue), BuildClue);
    world.RegisterTemplate(std::string(Block), BuildBlock);
}

}  // namespace Crossword
