#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"

// Writes the version line with the rights notice once, when it starts.
class VersionTextManager : public Engine::Component {
    ENGINE_COMPONENT(VersionTextManager)
public:
    Engine::Ref<UI::Label> versionText;

    static std::string VersionLine(std::string_view version, int year);

protected:
    void OnStart() override;
};
