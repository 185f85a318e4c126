#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "toolkit/screens/GUIStateManager.h"

// The play screen's settings panel: slides down from the top over a dimmed background, and closes by
// itself when the player types on the on-screen keyboard or the screen state changes. The panel, the
// background and the manager belong to the scene.
class InGameSettingsDrawer : public Engine::Component {
    ENGINE_COMPONENT(InGameSettingsDrawer)
public:
    static constexpr float ClosedY = 370.0f;
    static constexpr float OpenY = 0.0f;
    static constexpr float SlideSeconds = 0.3f;
    static constexpr float PanelFadeSeconds = 0.25f;
    static constexpr float BackgroundFadeSeconds = 0.3f;
    static constexpr float BackgroundAlpha = 0.7f;

    Engine::Ref<GUIStateManager> guiStateManager;
    Engine::Ref<Engine::Object> settingsBackground;
    Engine::Ref<UI::CanvasGroup> settingsBackgroundCanvasGroup;
    Engine::Ref<Engine::Object> settingsPanel;
    Engine::Ref<UI::CanvasGroup> settingsPanelCanvasGroup;

    void DisplaySettings();
    void HideSettings();
    void ToggleSettings();

    // Open or opening; stays set while a close asked for by a key or a state change slides.
    bool IsOpen() const { return isOpen; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void CloseOnKeyInput(const std::string& key);
    void CloseOnStateChanged();
    void FinishHide();
    void KillTweens();

    bool isOpen = false;
    Engine::ScopedSubscription keyInput_;
    Engine::ScopedSubscription stateChanged_;
};
