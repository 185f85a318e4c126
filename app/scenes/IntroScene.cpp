// Start order: the save manager caches the save when it is enabled (first object), the converter reads
// the save's version when it is created and converts at its start, then the scene loader asks for
// "Menu" in the background and the game initiator refreshes the pack list. The face (the game's name
// and a wheel) is drawn from the first frame until "Menu" replaces the scene.
#include "app/scenes/IntroScene.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/SharedContent.h"
#include "game/content/GameInitiator.h"
#include "game/content/OldSaveConverter.h"
#include "game/content/OldSaveConverter_1_1.h"
#include "game/content/OldSaveConverter_1_2_1.h"
#include "game/content/PackManager.h"
#include "game/content/SaveLoadManager.h"
#include "game/content/SceneLoader.h"
#include "game/play/GridManager.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "toolkit/build/Build.h"
#include "toolkit/widgets/LoadingWheel.h"

namespace App {
namespace {

std::optional<std::vector<std::string>> ReadCellValues(std::string_view text) {
    auto data = Crossword::GridManager::PuzzleData::FromJson(text);
    if (!data) return std::nullopt;
    std::vector<std::string> values;
    for (const auto& cell : data->cells) values.push_back(cell.v.value_or(""));
    return values;
}

void BuildFace(Engine::World& world) {
    Engine::Object& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<UI::Canvas>();
    canvas.AddComponent<UI::CanvasScaler>();
    Engine::Object& back = Build::Child(canvas, "Background");
    Build::Stretch(back);
    Build::Panel(back, "menu_back");
    Engine::Object& title = Build::Child(canvas, "Title");
    Build::Place(title, {0.5f, 0.5f}, {900.0f, 160.0f}, {0.0f, 120.0f});
    Build::Label(title, "Bulmaca", {.size = 128.0f, .bold = true, .colourKey = "menu_text"});
    Engine::Object& line = Build::Child(canvas, "Subtitle");
    Build::Place(line, {0.5f, 0.5f}, {900.0f, 70.0f}, {0.0f, 10.0f});
    Build::Label(line, "Türkçe çengel bulmaca", {.size = 44.0f, .colourKey = "menu_text_soft"});
    Engine::Object& wheel = Build::Child(canvas, "Wheel");
    Build::Place(wheel, {0.5f, 0.5f}, {110.0f, 110.0f}, {0.0f, -160.0f});
    Build::Icon(wheel, "Sprites/Menu/wheel", "menu_accent");
    wheel.AddComponent<LoadingWheel>().rotationSpeed = 300.0f;
}

}  // namespace

void IntroScene::Build(Engine::World& world) {
    SharedContent& content = SharedContent::Get();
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
    BuildFace(world);
}

}  // namespace App
