/*
 * Applies the switch's current value at creation and then follows its changes through a
 * subscription that ends in `OnDestroy`.
 */
#include "services/BatterySaver.h"

#include "platform/app/Application.h"

void BatterySaver::OnCreate() {
    SingletonPersistent::OnCreate();
    Engine::Application::SetVSyncCount(0);
    // With no switch, vertical sync is still turned off but no target rate is set.
    if (!isBatterySaverOn) return;
    ApplyFrameRate(isBatterySaverOn->Value());
    switchSubscription_ = isBatterySaverOn->OnValueChanged.Add([this](bool on) { ApplyFrameRate(on); });
}

void BatterySaver::OnDestroy() { switchSubscription_.Remove(); }

void BatterySaver::ApplyFrameRate(bool on) {
    Engine::Application::SetTargetFrameRate(on ? SaverFrameRate : NormalFrameRate);
}
