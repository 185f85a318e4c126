#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"

// Opens a new e-mail to the makers with the game's version in the subject.
class ContactManager : public Engine::Component {
    ENGINE_COMPONENT(ContactManager)
public:
    static constexpr std::string_view ContactAddress = "iletisim@dorlan.games";

    void OnClickContactUs();
    static std::string ContactUrl(std::string_view version);
};
