/*
 * Builds what outlives a single scene and gives the scenes their names. `RegisterScenes` installs
 * the advert network, binds the settings, creates the service objects and then registers the
 * builders; this order means the services find the network and the shared variables in place. The
 * managers receive pointers to registry variables, not copies of their values, so they share one
 * setting with the rest of the game. No scene is loaded until `StartFirstScene`.
 */
#include "app/Scenes.h"

#include <memory>

#include "app/SharedContent.h"
#include "app/scenes/GameScene.h"
#include "app/scenes/IntroScene.h"
#include "app/scenes/MenuScene.h"
#include "game/play/InGameManager.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Clip.h"
#include "platform/engine/World.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/variables/Registry.h"
#include "services/AdsManager.h"
#include "services/BatterySaver.h"
#include "services/MusicManager.h"
#include "services/NotificationManager.h"
#include "services/RateAppManager.h"
#include "services/RemoteConfigManager.h"
#include "services/SoundManager.h"
#include "toolkit/theme/Theme.h"
#include "toolkit/theme/ThemeLibrary.h"
#include "toolkit/widgets/FeedbackPlayer.h"

namespace App {
namespace {

// The player's settings as shared variables, kept in the stored preferences.
void BindSettings() {
    // `CreateServices` looks several of these names up again without a default, so a name changed
    // here must change there too.
    Variables::Registry::Float("sfxVolume", 0.5f).BindToPreference("sfxVolume");
    Variables::Registry::Float("musicVolume", 0.5f).BindToPreference("musicVolume");
    Variables::Registry::Bool("hapticsIsOn", true).BindToPreference("hapticsIsOn");
    Variables::Registry::Bool("batterySaver", false).BindToPreference("batterySaver");
    // The variable and its stored key have different names. Changing the key would lose the layout
    // a player has already chosen.
    Variables::Registry::String("selectedKeyboardLayout", "tr_q_compact").BindToPreference("keyboardLayout");
    // Bound to no preference, so it starts as true on each run.
    Variables::Registry::Bool("autoNextWord", true);
    Variables::Registry::Bool("userIsAskedForNotificationPermission", false)
        .BindToPreference("userIsAskedForNotificationPermission");
    Variables::Registry::Bool("notificationsEnabled", true).BindToPreference("notificationsEnabled");
}

// A looping track on the music channel, under the music manager's persistent object.
Engine::Ref<Feedback::FeedbackPlayer> MusicTrack(Engine::Object& parent, const char* name, const char* file) {
    // Each track has a child object of its own, and so its own source, clip and loop setting.
    auto& o = parent.GetWorld()->CreateObject(name, &parent);
    auto& source = o.AddComponent<Audio::AudioSource>();
    source.SetClip(Audio::Clip::Load(Engine::Application::AssetsPath() / "Resources/Sounds" / file));
    source.SetChannel(Audio::Channel::Music);
    source.SetLoop(true);
    auto& player = o.AddComponent<Feedback::FeedbackPlayer>();
    player.feedbacks.push_back(Feedback::FeedbackItem::Sound(source));
    return &player;
}

void CreateServices(Engine::World& world) {
    // Between `BeginBuild` and `EndBuild` components are created but not yet started, so the
    // fields filled after `AddComponent` are set by the time they start.
    world.BeginBuild();
    auto& themes = world.CreateObject("ThemeLibrary");
    themes.AddComponent<TavTools::TavTheme::ThemeLibrary>(TavTools::TavTheme::Theme::LoadFolder());
    world.CreateObject("RemoteConfigManager").AddComponent<RemoteConfigManager>();
    world.CreateObject("AdsManager").AddComponent<AdsManager>();
    auto& sound = world.CreateObject("SoundManager").AddComponent<Crossword::SoundManager>();
    sound.sfxVolume = &Variables::Registry::Float("sfxVolume");
    sound.musicVolume = &Variables::Registry::Float("musicVolume");
    sound.hapticsIsOn = &Variables::Registry::Bool("hapticsIsOn");
    auto& musicObject = world.CreateObject("MusicManager");
    auto& music = musicObject.AddComponent<MusicManager>();
    // The tracks hang under the manager's own object, so they last as long as it does.
    music.menuMusic = MusicTrack(musicObject, "Menu Music", "music_menu.wav");
    music.gameMusic = MusicTrack(musicObject, "Game Music", "music_game.wav");
    world.CreateObject("BatterySaver").AddComponent<BatterySaver>(&Variables::Registry::Bool("batterySaver"));
    auto& notifications = world.CreateObject("NotificationManager").AddComponent<NotificationManager>();
    notifications.userIsAskedForNotificationPermission =
        &Variables::Registry::Bool("userIsAskedForNotificationPermission");
    notifications.notificationsEnabled = &Variables::Registry::Bool("notificationsEnabled");
    world.CreateObject("RateAppManager").AddComponent<RateAppManager>();
    world.EndBuild();
    // A hook lets the game code ask for a rating without knowing the service. The instance is
    // looked up at each call, and without one the call does nothing.
    Crossword::InGameManager::SetRateAndReview([] {
        if (RateAppManager* rate = RateAppManager::Instance()) rate->RateAndReview();
    });
}

}  // namespace

void RegisterScenes(Engine::World& world, bool headless, bool testAds) {
    auto ads = headless ? Services::LocalAdNetwork::Options::Headless() : Services::LocalAdNetwork::Options{};
    // Set after the choice of options, so `testAds` decides the fill in both modes.
    ads.fill = testAds;
    // Has to come before `CreateServices`, which creates the `AdsManager`.
    Services::AdNetwork::SetCurrent(std::make_shared<Services::LocalAdNetwork>(ads));
    BindSettings();
    CreateServices(world);
    world.RegisterScene("Intro", IntroScene::Build);
    // `PuzzleOpener` compares scene names with "Menu" and "Game" as text, so renaming either scene
    // means changing it there as well.
    world.RegisterScene("Menu", MenuScene::Build);
    // The shared content is fetched when the scene is built, not when it is registered, so a build
    // after `SharedContent::Reset` gets the newly loaded state.
    world.RegisterScene("Game", [](Engine::World& w) { BuildGameScene(w, *SharedContent::Get().gameState); });
}

// Needs `RegisterScenes` first, since the scene is found by its name.
void StartFirstScene(Engine::World& world) { world.LoadSceneNow("Intro"); }

}  // namespace App
