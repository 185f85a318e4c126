#include "app/SharedContent.h"

namespace App {

SharedContent& SharedContent::Get() {
    static SharedContent content;
    if (!content.gameState) content.gameState = Crossword::GameState::LoadFromResources();
    return content;
}

}  // namespace App
