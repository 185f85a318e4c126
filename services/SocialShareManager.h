#pragma once

#include "platform/engine/Component.h"

// Shares the game's text and download link (remote "share_text" and "share_app_url").
class SocialShareManager : public Engine::Component {
    ENGINE_COMPONENT(SocialShareManager)
public:
    void Share();
};
