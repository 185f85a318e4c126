#include "game/content/OldSaveConverter.h"

#include <optional>
#include <string>

#include "game/content/SaveLoadManager.h"
#include "platform/app/Application.h"
#include "platform/engine/World.h"
#include "platform/log/Log.h"

namespace Crossword {

void OldSaveConverter::OnCreate() {
    SaveLoadManager* save = SaveLoadManager::Instance();
    if (!save) {
        Engine::Log::Error("[OldSaveConverter] the save manager is not available; no conversion");
        return;
    }
    const std::optional<Version> saved = Version::Parse(save->LoadFileVersion());
    hasSavedVersion = saved.has_value();
    if (saved) savedVersion = *saved;
    const std::optional<Version> app = Version::Parse(Engine::Application::Version());
    hasAppVersion = app.has_value();
    if (app) appVersion = *app;
}

void OldSaveConverter::OnStart() {
    if (!hasSavedVersion || !hasAppVersion || !(savedVersion < appVersion)) return;
    SaveLoadManager* save = SaveLoadManager::Instance();
    if (!save || !gameState) {
        Engine::Log::Error("[OldSaveConverter] no save manager or game state to convert with");
        return;
    }
    bool converted = false;
    for (const Engine::Ref<OldSaveConverterBase>& ref : converters) {
        OldSaveConverterBase* converter = ref.Get();
        if (!converter) {
            Engine::Log::Error("[OldSaveConverter] a converter of the list is missing");
            continue;
        }
        const std::string text = converter->GetVersion();
        const std::optional<Version> version = Version::Parse(text);
        if (!version) {
            Engine::Log::Error("[OldSaveConverter] converter version is not a version: " + text);
            continue;
        }
        if (!(savedVersion < *version)) continue;
        converter->UpdateSave(*gameState);
        savedVersion = *version;
        converted = true;
    }
    save->SaveFileVersion(savedVersion.ToString());
    // The version and the converters' last writes go to disk now, or the conversion runs at every start.
    save->SaveCache();
    // Only a changed save needs the start-up scene again: the stored version is the newest converter's,
    // so with an application newer than every converter an unconditional reload would never end.
    if (converted) {
        if (Engine::World* world = GetWorld()) world->LoadScene("Intro");
    }
}

}  // namespace Crossword
