#include "app/Scenes.h"

#include <memory>

#include "app/scenes/IntroScene.h"
#include "app/scenes/MenuScene.h"
#include "platform/engine/World.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/variables/Registry.h"
#include "services/AdsManager.h"
#include "services/BatterySaver.h"
#include "services/MusicManager.h"
#include "services/RemoteConfigManager.h"
#include "services/SoundManager.h"
#include "toolkit/theme/Theme.h"
#include "toolkit/theme/ThemeLibrary.h"

namespace App {
namespace {

// The player's settings as shared variables, kept in the stored preferences.
void BindSettings() {
    Variables::Registry::Float("sfxVolume", 0.5f).BindToPreference("sfxVolume");
    Variables::Registry::Float("musicVolume", 0.5f).BindToPreference("musicVolume");
    Variables::Registry::Bool("hapticsIsOn", true).BindToPreference("hapticsIsOn");
    Variables::Registry::Bool("batterySaver", false).BindToPreference("batterySaver");
    Variables::Registry::String("selectedKeyboardLayout", "tr_q_compact").BindToPreference("keyboardLayout");
    Variables::Registry::Bool("autoNextWord", true);
}

void CreateServices(Engine::World& world) {
    world.BeginBuild();
    auto& themes = world.CreateObject("ThemeLibrary");
    themes.AddComponent<TavTools::TavTheme::ThemeLibrary>(TavTools::TavTheme::Theme::LoadFolder());
    world.CreateObject("RemoteConfigManager").AddComponent<RemoteConfigManager>();
    world.CreateObject("AdsManager").AddComponent<AdsManager>();
    auto& sound = world.CreateObject("SoundManager").AddComponent<Crossword::SoundManager>();
    sound.sfxVolume = &Variables::Registry::Float("sfxVolume");
    sound.musicVolume = &Variables::Registry::Float("musicVolume");
    sound.hapticsIsOn = &Variables::Registry::Bool("hapticsIsOn");
    world.CreateObject("MusicManager").AddComponent<MusicManager>();
    world.CreateObject("BatterySaver").AddComponent<BatterySaver>(&Variables::Registry::Bool("batterySaver"));
    world.EndBuild();
}

}  // namespace

void RegisterScenes(Engine::World& world, bool headless) {
    if (headless) {
        Services::AdNetwork::SetCurrent(
            std::make_shared<Services::LocalAdNetwork>(Services::LocalAdNetwork::Options::Headless()));
    }
    BindSettings();
    CreateServices(world);
    world.RegisterScene("Intro", IntroScene::Build);
    world.RegisterScene("Menu", MenuScene::Build);
    // The play screen is built by its manager; until it exists this scene is empty.
    world.RegisterScene("Game", [](Engine::World&) {});
}

void StartFirstScene(Engine::World& world) { world.LoadSceneNow("Intro"); }

}  // namespace App
