#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "toolkit/widgets/UiOptionBox.h"
#include "toolkit/widgets/UiOptionBoxData.h"

namespace Tarvel::OrinUI {

// A window with a title and rows of option boxes copied from a template: the first box has a row of its
// own, every later row holds two. The rows are horizontal layout groups under `optionBoxHolder`.
class UiSelectionWindow : public Engine::Component {
    ENGINE_COMPONENT(UiSelectionWindow)
public:
    std::string title;
    Engine::Ref<UI::Label> titleObj;
    Engine::Ref<Engine::Object> uiOptionBox;
    Engine::Ref<Engine::Object> optionBoxHolder;
    std::vector<UiOptionBoxData> optionBoxInitList;
    std::vector<Engine::Ref<UiOptionBox>> optionBoxList;

    void InitOptionBoxes();
    // Destroys the boxes and the rows that held them, so a rebuilt window starts with its first row again.
    void ClearOptionBoxes();
    void AddOptionBox(const UiOptionBoxData& data);
    void NewLine();

protected:
    void OnStart() override;

private:
    Engine::Ref<Engine::Object> currentLine_;
    std::vector<Engine::Ref<Engine::Object>> lines_;
};

}  // namespace Tarvel::OrinUI
