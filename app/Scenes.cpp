#include "app/Scenes.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/PuzzleOpener.h"
#include "app/scenes/GameScene.h"
#include "game/content/GameInitiator.h"
#include "game/content/GameState.h"
#include "game/content/OldSaveConverter.h"
#include "game/content/OldSaveConverter_1_1.h"
#include "game/content/OldSaveConverter_1_2_1.h"
#include "game/content/PackManager.h"
#include "game/content/SaveLoadManager.h"
#include "game/content/SceneLoader.h"
#include "game/content/ScriptableListPuzzlePackData.h"
#include "game/play/GridManager.h"
#include "menus/GameManager.h"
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

// The content assets every scene shares: they live for the whole run.
struct SharedContent {
    std::shared_ptr<Crossword::GameState> gameState;
    Crossword::ScriptableListPuzzlePackData packList;
};

SharedContent& Content() {
    static SharedContent content;
    if (!content.gameState) content.gameState = Crossword::GameState::LoadFromResources();
    return content;
}

// The player's settings as shared variables, kept in the stored preferences.
void BindSettings() {
    Variables::Registry::Float("sfxVolume", 0.5f).BindToPreference("sfxVolume");
    Variables::Registry::Float("musicVolume", 0.5f).BindToPreference("musicVolume");
    Variables::Registry::Bool("hapticsIsOn", true).BindToPreference("hapticsIsOn");
    Variables::Registry::Bool("batterySaver", false).BindToPreference("batterySaver");
    Variables::Registry::String("selectedKeyboardLayout", "tr_q_compact").BindToPreference("keyboardLayout");
    Variables::Registry::Bool("autoNextWord", true);
    Variables::Registry::Bool("userIsAskedForNotificationPermission", false)
        .BindToPreference("userIsAskedForNotificationPermission");
    Variables::Registry::Bool("notificationsEnabled", true).BindToPreference("notificationsEnabled");
}

// A looping track on the music channel, under the music manager's persistent object.
Engine::Ref<Feedback::FeedbackPlayer> MusicTrack(Engine::Object& parent, const char* name, const char* file) {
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
    music.menuMusic = MusicTrack(musicObject, "Menu Music", "music_menu.wav");
    music.gameMusic = MusicTrack(musicObject, "Game Music", "music_game.wav");
    world.CreateObject("BatterySaver").AddComponent<BatterySaver>(&Variables::Registry::Bool("batterySaver"));
    auto& notifications = world.CreateObject("NotificationManager").AddComponent<NotificationManager>();
    notifications.userIsAskedForNotificationPermission =
        &Variables::Registry::Bool("userIsAskedForNotificationPermission");
    notifications.notificationsEnabled = &Variables::Registry::Bool("notificationsEnabled");
    world.CreateObject("RateAppManager").AddComponent<RateAppManager>();
    world.EndBuild();
    Crossword::InGameManager::SetRateAndReview([] {
        if (RateAppManager* rate = RateAppManager::Instance()) rate->RateAndReview();
    });
}

std::optional<std::vector<std::string>> ReadCellValues(std::string_view text) {
    auto data = Crossword::GridManager::PuzzleData::FromJson(text);
    if (!data) return std::nullopt;
    std::vector<std::string> values;
    for (const auto& cell : data->cells) values.push_back(cell.v.value_or(""));
    return values;
}

// The start-up scene: the save is cached first, older saves are converted, the pack list is refreshed
// and the menu is loaded in the background.
void BuildIntro(Engine::World& world) {
    SharedContent& content = Content();
    world.CreateObject("SaveLoadManager").AddComponent<Crossword::SaveLoadManager>();

    auto& converterObject = world.CreateObject("OldSaveConverter");
    auto& to11 = world.CreateObject("1.1", &converterObject).AddComponent<Crossword::OldSaveConverter_1_1>();
    to11.readCellValues = ReadCellValues;
    auto& to121 = world.CreateObject("1.2.1", &converterObject).AddComponent<Crossword::OldSaveConverter_1_2_1>();
    auto& converter = converterObject.AddComponent<Crossword::OldSaveConverter>();
    converter.gameState = content.gameState.get();
    converter.converters = {Engine::Ref<Crossword::OldSaveConverterBase>(&to11),
                            Engine::Ref<Crossword::OldSaveConverterBase>(&to121)};

    world.CreateObject("SceneLoader").AddComponent<Crossword::SceneLoader>();

    auto& packManager = world.CreateObject("PackManager").AddComponent<Crossword::PackManager>();
    packManager.puzzlePackDataList = &content.packList;
    auto& initiator = world.CreateObject("GameInitiator").AddComponent<Crossword::GameInitiator>();
    initiator.packManager = &packManager;
}

// Until the menu is built: its game manager alone, which fills the shared state when the scene starts,
// and the continue puzzle opened at once, so that leaving a puzzle never ends on an empty screen.
void BuildMenuPlaceholder(Engine::World& world) {
    world.CreateObject("GameManager").AddComponent<Crossword::GameManager>().gameState = Content().gameState.get();
    PuzzleOpener::OpenContinueOnNextMenuStart();
}

}  // namespace

void RegisterScenes(Engine::World& world, bool headless, bool testAds) {
    auto ads = headless ? Services::LocalAdNetwork::Options::Headless() : Services::LocalAdNetwork::Options{};
    ads.fill = testAds;
    Services::AdNetwork::SetCurrent(std::make_shared<Services::LocalAdNetwork>(ads));
    BindSettings();
    CreateServices(world);
    world.RegisterScene("Intro", BuildIntro);
    world.RegisterScene("Menu", BuildMenuPlaceholder);
    world.RegisterScene("Game", [](Engine::World& w) { BuildGameScene(w, *Content().gameState); });
}

void StartFirstScene(Engine::World& world) { world.LoadSceneNow("Intro"); }

}  // namespace App
