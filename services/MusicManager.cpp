/*
 * Sends the scene active at start and each later scene change through the same delayed routine,
 * which then pauses one track and restarts the other.
 */
#include "services/MusicManager.h"

#include "platform/engine/World.h"

void MusicManager::OnStart() {
    if (Instance() != this) return;
    Engine::World* world = GetWorld();
    sceneChangedSubscription_ = world->OnActiveSceneChanged.Add(
        [this](const std::string& oldScene, const std::string& newScene) { OnActiveSceneChanged(oldScene, newScene); });
    StartRoutine(PlayMusicDelayed(world->ActiveSceneName()));
}

void MusicManager::OnDestroy() { sceneChangedSubscription_.Remove(); }

void MusicManager::OnActiveSceneChanged(const std::string&, const std::string& newScene) {
    StartRoutine(PlayMusicDelayed(newScene));
}

// Takes the name by value: the routine is still waiting after its caller has returned, when a
// reference to the event's string could dangle.
Engine::Routine MusicManager::PlayMusicDelayed(std::string sceneName) {
    co_await Engine::Wait::Seconds(PlayDelay);
    PlayMusic(sceneName);
}

void MusicManager::PlayMusic(std::string_view sceneName) {
    Feedback::FeedbackPlayer* stop = nullptr;
    Feedback::FeedbackPlayer* play = nullptr;
    if (sceneName == "Game") {
        stop = menuMusic.Get();
        play = gameMusic.Get();
    } else if (sceneName == "Menu") {
        stop = gameMusic.Get();
        play = menuMusic.Get();
    } else {
        // Another scene returns before either player is touched.
        return;
    }
    // A player that is unset or gone is null here and is skipped, without holding up the other.
    if (stop) stop->PauseFeedbacks();
    if (play) {
        play->Initialization();
        play->PlayFeedbacks();
    }
}
