/*
 * Slides a settings panel in and out by tween while a dimming background fades with it. Opening
 * activates the objects first and then animates; closing animates first and lets FinishHide
 * deactivate them once the slide ends. Showing, hiding and teardown each kill the running tweens,
 * so opposite movements never compete for one object. A typed key or a screen-state change closes
 * through the same HideSettings path as the toggle.
 */
#include "game/play/InGameSettingsDrawer.h"

#include <string>

#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tween.h"
#include "toolkit/keyboard/TavKeyboard.h"

namespace {

// The Ref is tested on each step because the group may go away mid-fade; passing the group as
// target lets KillTweens find this tween.
Tween::Handle Fade(UI::CanvasGroup* group, float alpha, float seconds) {
    if (!group) return {};
    Engine::Ref<UI::CanvasGroup> ref(group);
    return Tween::To<float>([ref] { return ref ? ref->Alpha() : 0.0f; },
                            [ref](float a) {
                                if (ref) ref->SetAlpha(a);
                            },
                            alpha, seconds, group);
}

}  // namespace

void InGameSettingsDrawer::OnCreate() {
    isOpen = false;
    if (settingsBackground) settingsBackground->SetActive(false);
    if (settingsPanel) {
        settingsPanel->Transform().SetAnchoredPosition({0.0f, ClosedY});
        settingsPanel->SetActive(false);
    }
}

void InGameSettingsDrawer::OnStart() {
    if (TavKeyboard* keyboard = TavKeyboard::Instance())
        keyInput_ = keyboard->OnKeyInput.Add([this](const std::string& key) { CloseOnKeyInput(key); });
    if (GUIStateManager* states = guiStateManager.Get())
        stateChanged_ = states->OnStateChanged.Add([this] { CloseOnStateChanged(); });
}

void InGameSettingsDrawer::OnDestroy() {
    keyInput_.Remove();
    stateChanged_.Remove();
    // A finished slide calls FinishHide on this object, so no slide may outlive it.
    KillTweens();
}

void InGameSettingsDrawer::KillTweens() {
    if (settingsPanel) Tween::Kill(settingsPanel.Get());
    if (settingsPanelCanvasGroup) Tween::Kill(settingsPanelCanvasGroup.Get());
    if (settingsBackgroundCanvasGroup) Tween::Kill(settingsBackgroundCanvasGroup.Get());
}

void InGameSettingsDrawer::DisplaySettings() {
    // Without this, a close still sliding would reach FinishHide and switch off the panel being
    // opened.
    KillTweens();
    if (settingsBackground) settingsBackground->SetActive(true);
    if (settingsBackgroundCanvasGroup) settingsBackgroundCanvasGroup->SetAlpha(0.0f);
    isOpen = true;
    if (settingsPanel) {
        settingsPanel->SetActive(true);
        Tween::AnchorPosY(*settingsPanel, OpenY, SlideSeconds);
    }
    Fade(settingsPanelCanvasGroup.Get(), 1.0f, PanelFadeSeconds);
    Fade(settingsBackgroundCanvasGroup.Get(), BackgroundAlpha, BackgroundFadeSeconds);
}

void InGameSettingsDrawer::HideSettings() {
    KillTweens();
    Fade(settingsBackgroundCanvasGroup.Get(), 0.0f, BackgroundFadeSeconds);
    Fade(settingsPanelCanvasGroup.Get(), 0.0f, PanelFadeSeconds);
    // With no panel there is no slide to wait for, so the background is switched off at once.
    if (settingsPanel)
        Tween::AnchorPosY(*settingsPanel, ClosedY, SlideSeconds).OnComplete([this] { FinishHide(); });
    else
        FinishHide();
}

void InGameSettingsDrawer::ToggleSettings() {
    const bool wasOpen = isOpen;
    // Flipped before the slide, so a second toggle during this close reopens the panel.
    isOpen = !isOpen;
    if (wasOpen)
        HideSettings();
    else
        DisplaySettings();
}

void InGameSettingsDrawer::CloseOnKeyInput(const std::string& /*key*/) {
    if (isOpen) HideSettings();
}

void InGameSettingsDrawer::CloseOnStateChanged() {
    if (isOpen) HideSettings();
}

void InGameSettingsDrawer::FinishHide() {
    if (settingsPanel) settingsPanel->SetActive(false);
    if (settingsBackground) settingsBackground->SetActive(false);
    isOpen = false;
}
