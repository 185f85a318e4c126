#pragma once

#include "platform/engine/Event.h"

namespace Crossword {

// What the grid manager needs of the word clue panel: the callback raised when the panel's
// correct-word effect ends. The panel is a component that also implements this; the grid manager holds
// it as `wordCluePanelController` and treats it as live while it is active and enabled.
class IWordCluePanel {
public:
    virtual ~IWordCluePanel() = default;
    virtual Engine::Event<>& FxDoneEvent() = 0;
};

}  // namespace Crossword
