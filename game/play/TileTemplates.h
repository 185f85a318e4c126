#pragma once

#include <string_view>

namespace Engine {
class Object;
class World;
}  // namespace Engine

namespace Crossword {

// The tile templates of the grid, registered with a world by name; each tile is one world unit square,
// centred on its object, drawn in the sorting layer "Cells". Letter tile: background, highlight,
// cursor ring, arrows and letter, one tap area. Clue tile: background, wrapped clue text that shrinks
// to fit, separator line (only with two clues), tap areas on its top and bottom halves. Block tile:
// a background. The highlight, the cursor, the arrows and the line are made when a tile first shows
// them (TileParts). No colour link uses a default key: its start would put that key over the one the
// tile sets when it is built or restored.
class TileTemplates {
public:
    static constexpr std::string_view Blank = "BlankTile";
    static constexpr std::string_view Clue = "ClueTile";
    static constexpr std::string_view Block = "BlockTile";

    // Loads the tiles' sprites once for every tile the templates build.
    static void Register(Engine::World& world);
    // On, every tile is built with all of its parts, shown or not: the baseline of the grid benchmark.
    static void SetEagerParts(bool eager);
};

}  // namespace Crossword
