#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace Crossword {

class GameState;

// One step of the save's history: rewrites a save of an older version into the layout of the version
// it names. `OldSaveConverter` runs the steps that are newer than the save, in its list order.
class OldSaveConverterBase : public Engine::Component {
public:
    // The version text the save has after `UpdateSave`.
    virtual std::string GetVersion() const = 0;
    // Works on the save store's cached save file; the caller stores the new version afterwards.
    virtual void UpdateSave(GameState& gameState) = 0;

    std::string_view TypeName() const override { return "OldSaveConverterBase"; }
};

}  // namespace Crossword
