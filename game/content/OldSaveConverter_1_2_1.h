#pragma once

#include <string>

#include "game/content/OldSaveConverterBase.h"

namespace Crossword {

// The save layout did not change in 1.2.1: converting only raises the save's version.
class OldSaveConverter_1_2_1 : public OldSaveConverterBase {
    ENGINE_COMPONENT(OldSaveConverter_1_2_1)

public:
    std::string version = "1.2.1";

    std::string GetVersion() const override { return version; }
    void UpdateSave(GameState& gameState) override;
};

}  // namespace Crossword
