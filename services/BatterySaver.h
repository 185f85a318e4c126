#pragma once

#include "platform/engine/Event.h"
#include "platform/variables/Variable.h"
#include "toolkit/tavtools/SingletonPersistent.h"

// Sets the frame rate from the player's battery-saver switch: 30 frames a second when on, 60 when off,
// with vertical sync off so the target rate governs.
class BatterySaver : public Tarvel::TavTools::SingletonPersistent<BatterySaver> {
    ENGINE_COMPONENT(BatterySaver)
public:
    static constexpr int SaverFrameRate = 30;
    static constexpr int NormalFrameRate = 60;

    BatterySaver() = default;
    explicit BatterySaver(Variables::BoolVariable* saverSwitch) : isBatterySaverOn(saverSwitch) {}

    // A shared variable (it lives for the whole run), read when the component is created: give it to
    // the constructor or set it while the scene is being built.
    Variables::BoolVariable* isBatterySaverOn = nullptr;

    void ApplyFrameRate(bool on);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Engine::ScopedSubscription switchSubscription_;
};
