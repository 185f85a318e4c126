#pragma once

namespace Engine {
class Object;
}  // namespace Engine

namespace Crossword {

// The parts of a tile that most tiles never show, made by the tile when it first shows one: the
// highlight, cursor and arrows of a letter tile and the separator line of a clue tile. The tile
// templates give every tile they build one shared instance; a tile without one has none of these parts.
class TileParts {
public:
    enum class Part { Highlight, Cursor, ArrowHolder, ArrowRight, ArrowRightDown, ArrowDown, ArrowDownRight, ClueLine };

    virtual ~TileParts() = default;

    // Builds the part under `parent` (the tile's object; for an arrow, the arrow holder), hidden, so that
    // it is activated once, when it is shown.
    virtual Engine::Object& Make(Part part, Engine::Object& parent) const = 0;
};

}  // namespace Crossword
