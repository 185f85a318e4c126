#pragma once

#include "platform/engine/Component.h"

// Spins its own object about the z axis at `rotationSpeed` degrees a second, clockwise for a positive speed.
class LoadingWheel : public Engine::Component {
    ENGINE_COMPONENT(LoadingWheel)
public:
    float rotationSpeed = 100.0f;

protected:
    void OnUpdate() override;
};
