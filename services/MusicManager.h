#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "toolkit/tavtools/SingletonPersistent.h"
#include "toolkit/widgets/FeedbackPlayer.h"

// Plays the menu track in "Menu" and the game track in "Game", half a second after the scene became
// active, from the start; the other track is paused. Nothing plays in any other scene. The players
// belong to the manager's persistent object.
class MusicManager : public Tarvel::TavTools::SingletonPersistent<MusicManager> {
    ENGINE_COMPONENT(MusicManager)
public:
    static constexpr float PlayDelay = 0.5f;

    Engine::Ref<Feedback::FeedbackPlayer> menuMusic;
    Engine::Ref<Feedback::FeedbackPlayer> gameMusic;

    void PlayMusic(std::string_view sceneName);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnActiveSceneChanged(const std::string& oldScene, const std::string& newScene);
    Engine::Routine PlayMusicDelayed(std::string sceneName);

    Engine::ScopedSubscription sceneChangedSubscription_;
};
