/*
 * Keeps one record in a function-local static; `Get` loads the game state whenever it is empty.
 */
#include "app/SharedContent.h"

namespace App {

namespace {
SharedContent& Instance() {
    static SharedContent content;
    return content;
}
}  // namespace

SharedContent& SharedContent::Get() {
    SharedContent& content = Instance();
    if (!content.gameState) content.gameState = Crossword::GameState::LoadFromResources();
    return content;
}

// The record keeps its address, so references from `Get` stay valid, but its old game state is let
// go.
void SharedContent::Reset() { Instance() = SharedContent{}; }

}  // namespace App
