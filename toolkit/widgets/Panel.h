#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "toolkit/widgets/PanelProperties.h"

namespace Tarvel::TavUI {

// Colours the image on its own object from the shared panel properties when the scene starts.
class Panel : public Engine::Component {
    ENGINE_COMPONENT(Panel)
public:
    std::shared_ptr<const PanelProperties> panelProperties;

protected:
    void OnStart() override;
};

}  // namespace Tarvel::TavUI
