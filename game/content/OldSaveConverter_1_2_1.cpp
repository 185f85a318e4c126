#include "game/content/OldSaveConverter_1_2_1.h"

namespace Crossword {

void OldSaveConverter_1_2_1::UpdateSave(GameState& /*gameState*/) {}

}  // namespace Crossword
