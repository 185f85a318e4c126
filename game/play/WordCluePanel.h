#pragma once

#include <string_view>

namespace Engine {
class Object;
class World;
}  // namespace Engine

namespace Crossword {

// The clue panel's object template, registered with a world by name: a themed panel with the clue text
// above a centred row of letter boxes, and a WordCluePanelController whose list holds the row's one
// box; the controller copies that box when a word has more cells. The scene sets the controller's
// `gridManager` and places the panel.
class WordCluePanel {
public:
    static constexpr std::string_view Template = "WordCluePanel";

    static void Register(Engine::World& world);
    static void Build(Engine::Object& panel);
};

}  // namespace Crossword
