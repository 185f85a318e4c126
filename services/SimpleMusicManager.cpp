/*
 * Plays the music from a routine that looks the source up after its wait and does nothing when
 * there is none.
 */
#include "services/SimpleMusicManager.h"

void SimpleMusicManager::OnStart() { StartRoutine(PlayDelayed()); }

Engine::Routine SimpleMusicManager::PlayDelayed() {
    co_await Engine::Wait::Seconds(delayStart);
    if (Audio::AudioSource* source = audioSource.Get()) source->Play();
}
