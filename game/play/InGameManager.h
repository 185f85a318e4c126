#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/GameState.h"
#include "game/play/GridManager.h"
#include "game/play/IHintCooldown.h"
#include "game/play/KeyboardManager.h"
#include "platform/app/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "toolkit/screens/GUIStateManager.h"
#include "toolkit/screens/SizeAreaFitter.h"

namespace Crossword {

// The controller of the game scene: loads the active puzzle into the grid, writes its title, applies
// the layouts and the two game modes, saves progress, and runs completion, rating, adverts and leaving.
// It owns none of what it references: the grid, the keyboard choice and the screen-state managers
// belong to the scene, `gameState` to the whole run (it must outlive the scene).
class InGameManager : public Engine::Component, public IHintCooldown {
    ENGINE_COMPONENT(InGameManager)
public:
    enum class GameMode : std::int32_t { wise = 0, quick = 1, quick_2 = 2, quick_4 = 3 };
    enum class AfterAdAction : std::int32_t { DisplayCompleteScreen = 0, SwitchScene = 1 };

    Engine::Ref<GUIStateManager> guiStateManager;
    // States "display" and "no_display" of the mode notice.
    Engine::Ref<GUIStateManager> modeUIStateManager;
    GameState* gameState = nullptr;
    Engine::Ref<GridManager> gridManager;
    Engine::Ref<KeyboardManager> keyboardManager;
    float elapsedTime = 0.0f;
    Engine::Ref<SizeAreaFitter> sizeAreaFitter;
    Engine::Ref<Engine::Object> keyboardCanvas;
    Engine::Ref<Engine::Object> continueCanvas;
    Engine::Ref<::UI::Label> puzzleText;
    float bottomMarginFullScreen = 150.0f;
    float bottomMarginPlayMode = 770.0f;
    float bottomMarginReviewMode = 350.0f;
    bool hasAdSkipPass = false;
    GameMode gameMode = GameMode::wise;
    Engine::Ref<::UI::Label> modeText;
    Engine::Ref<::UI::Label> modeDescText;
    std::int32_t saveCacheEveryWordCount = 5;
    Engine::Ref<::UI::Image> modeButtonImage;
    Engine::Ref<::UI::Label> modeButtonText;
    std::shared_ptr<const Render::Sprite> wiseModeIcon;
    std::shared_ptr<const Render::Sprite> quickModeIcon;
    bool canUseHint = true;

    // The live manager of the current game scene, or none.
    static InGameManager* Instance() { return instance_.Get(); }

    // The rating prompt lives above this layer: the app wires its `RateAndReview` here. Without a hook
    // `RateApp` still records the yes, with an error line.
    static void SetRateAndReview(std::function<void()> hook) { rateAndReview_ = std::move(hook); }

    // The one puzzle-loading sequence: the description and the saved cell values into the grid, then
    // GenerateGrid, LoadState and BetterSelectNextWord. False when the description does not read or
    // builds no grid.
    static bool StartPuzzle(GridManager& grid, std::string_view description, std::string userValues);

    void SetGameFullScreenMode();
    void SetGamePlayMode();
    void SetGameReviewMode();
    void SwitchGameMode();
    void SetGameMode(GameMode mode, bool announce);

    void BackToMenu();
    void BackToMenuOnError();
    void OnClickContinue();
    void OnClickReviewPuzzle();
    void ReviewPuzzleFullScreen();
    void RateApp();

    bool CanUseHint() const override { return canUseHint; }
    void UsedHint() override;

    // Read-only views of the private state, for the scene and tests.
    bool IsStarting() const { return isStarting; }
    bool PuzzleSolved() const { return puzzleSolved; }
    std::int32_t CorrectWordCount() const { return correctWordCount; }
    const std::string& PendingScene() const { return pendingScene; }
    AfterAdAction PendingAfterAdAction() const { return afterAdAction; }
    bool IsShowingModeNotice() const { return isShowingModeNotice; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    bool LoadActivePuzzle();
    // The log is written by the caller; the analytics event and the error popup follow here.
    void ReportNoPuzzleData();
    // False when the identifier lacks the parts a title needs; the label keeps its text then.
    bool WriteTitle();
    void ApplyLayout(float bottomMargin, bool keyboardActive, bool continueActive);
    void UpdateQuickModeKeys(int cellIndex);
    void HandleKeyboardChanged(const std::string& keyboardId);
    Engine::Routine ShowModeNoticeRoutine();

    void SavePuzzleProgress();
    bool HasBlankUserValues() const;
    static float CorrectFraction(const std::vector<bool>& flags);
    void HandleCorrectWord();
    void HandlePuzzleSolved();
    void HandleInterstitialClosed();
    void LeaveToScene(const std::string& scene);
    void LoadSceneNow(const std::string& scene);
    void ActivateContinuePuzzle();
    Engine::Routine ShowInterstitialRoutine(float delay);
    Engine::Routine HintCooldownRoutine();

    void SetState(const char* name);
    static void SaveCache();

    bool isStarting = true;
    std::int32_t correctWordCount = 0;
    bool puzzleSolved = false;
    std::string pendingScene = "Menu";
    AfterAdAction afterAdAction = AfterAdAction::DisplayCompleteScreen;
    bool isShowingModeNotice = false;

    Engine::ScopedSubscription puzzleSolvedSub_;
    Engine::ScopedSubscription correctWordSub_;
    Engine::ScopedSubscription selectedCellSub_;
    Engine::ScopedSubscription keyboardChangedSub_;
    Engine::ScopedSubscription interstitialClosedSub_;
    std::optional<Engine::CallbackList::Id> pauseId_;
    std::optional<Engine::CallbackList::Id> quitId_;

    static inline Engine::Ref<InGameManager> instance_;
    static inline std::function<void()> rateAndReview_;
};

}  // namespace Crossword
