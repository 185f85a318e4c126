#pragma once

#include <vector>

#include "game/content/OldSaveConverterBase.h"
#include "game/content/Version.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Crossword {

class GameState;

// Brings a save written by an older version of the game up to date when its scene starts: runs the
// converters that are newer than the save's "fileVersion", in list order, stores the version of the
// newest one that ran and loads "Intro" again. A current save, a fresh installation (no "fileVersion":
// the application's version stands in) or a version text that does not read is left alone.
//
// Scene wiring: the save manager must be enabled before this component is created (it reads the
// versions in OnCreate), and `gameState` must outlive the scene. The converters are components of the
// same scene, listed oldest first.
class OldSaveConverter : public Engine::Component {
    ENGINE_COMPONENT(OldSaveConverter)

public:
    // Not owned; passed to every converter.
    GameState* gameState = nullptr;
    std::vector<Engine::Ref<OldSaveConverterBase>> converters;
    bool hasAppVersion = false;
    bool hasSavedVersion = false;
    Version appVersion;
    Version savedVersion;

protected:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace Crossword
