#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

// Starts the scene's one music source `delayStart` seconds after the component starts.
class SimpleMusicManager : public Engine::Component {
    ENGINE_COMPONENT(SimpleMusicManager)
public:
    float delayStart = 1.5f;
    Engine::Ref<Audio::AudioSource> audioSource;

protected:
    void OnStart() override;

private:
    Engine::Routine PlayDelayed();
};
