/*
 * Declares the card that sits inside a pack row. The row, not the pack list's controller, gives it
 * the manager and then its data.
 */
#pragma once

#include <memory>
#include <string>

#include "game/content/PuzzlePackData.h"
#include "menus/MenuGameManagerHooks.h"
#include "menus/PackRowEntry.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListCellView.h"
#include "platform/ui/Slider.h"
#include "toolkit/widgets/FeedbackPlayer.h"
#include "toolkit/widgets/UIFxPlayer.h"

namespace Crossword::UI {

// One pack card: name, icon, pattern, colours, progress and lock.
class PackCellViewItem : public ::UI::ListCellView {
    ENGINE_COMPONENT(PackCellViewItem)
public:
    Engine::Ref<::UI::Label> packTitleText;
    // Shares ownership with the game state's pack array, so the pack lives at least as long as the
    // card refers to it.
    std::shared_ptr<PuzzlePackData> packItemData;
    // The id handed to the manager when an open pack is tapped.
    std::string packId;
    Engine::Ref<::UI::Image> packImage;
    Engine::Ref<::UI::Image> titleBg;
    Engine::Ref<::UI::Image> buttonBg;
    Engine::Ref<::UI::Image> progressBg;
    Engine::Ref<::UI::Image> progressFill;
    Engine::Ref<::UI::Image> patternImage;
    Engine::Ref<Engine::Object> lockedIcon;
    Engine::Ref<::UI::Slider> progress;
    Engine::Ref<Feedback::FeedbackPlayer> clickFeedback;
    Engine::Ref<UIFxPlayer> uiFxPlayer;

    // Stores the pointer without taking ownership.
    void Initialize(MenuGameManagerHooks* gameManager) { gameManager_ = gameManager; }
    void SetData(const PackRowEntry& entry);
    // Bound to the card's tap.
    void OnClick();

    bool IsLocked() const { return isLocked_; }

private:
    // Null until Initialize; a tap then only logs a warning.
    MenuGameManagerHooks* gameManager_ = nullptr;
    // The pack's lock as of the last SetData that carried a pack.
    bool isLocked_ = false;
};

}  // namespace Crossword::UI
