#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneEvent.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerHandler.h"
#include "toolkit/widgets/DockItem.h"

namespace Tarvel::TavUI {

class DockItemController;
using DockItemClickedHandler = Engine::Event<DockItemController&>;

// One tab of the dock. Selected, its background turns half a circle, takes `upColor` and its icon grows
// to 1.2; a tap on it then runs `onDockItemReClickedEvent` only. A first tap tells the dock (which
// selects it) and runs `onDockItemClickedEvent`.
class DockItemController : public Engine::Component, public UI::PointerHandler {
    ENGINE_COMPONENT(DockItemController)
public:
    std::shared_ptr<const DockItem> dockItem;
    std::string title;
    Engine::Ref<Engine::Object> backgroundTransform;
    Engine::Ref<UI::Image> backgroundOuterSafe;
    Engine::Ref<UI::Image> backgroundImage;
    Engine::Ref<UI::Image> iconImage;
    Engine::Ref<UI::Label> titleText;
    Engine::Color upColor = Engine::Color::White();
    Engine::Color downColor = Engine::Color::White();
    bool isSelected = false;
    // The dock listens here; raised with this item on a first tap and on a select without events.
    DockItemClickedHandler OnDockItemClicked;
    Engine::SceneEvent onDockItemClickedEvent;
    Engine::SceneEvent onDockItemReClickedEvent;

    void OnSelected();
    void OnDeselected();
    void OnClick();
    void OnClickWithoutEvent();

    std::uint32_t HandledPointerEvents() const override { return UI::PointerClick; }
    void OnPointerClick(const UI::PointerEventData&) override { OnClick(); }

protected:
    void OnCreate() override;

private:
    void ScaleIcon(float scale);

    Engine::Ref<Engine::Object> imageTransform_;
};

}  // namespace Tarvel::TavUI
