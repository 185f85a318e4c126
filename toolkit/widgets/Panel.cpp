/*
 * Sets the image's colour once at start and leaves it as it is when the image or the properties
 * are missing.
 */
#include "toolkit/widgets/Panel.h"

#include "platform/engine/Object.h"
#include "platform/ui/Image.h"

namespace Tarvel::TavUI {

void Panel::OnStart() {
    UI::Image* image = GetObject().GetComponent<UI::Image>();
    if (image && panelProperties) image->SetColor(panelProperties->panelBackgroundColor);
}

}  // namespace Tarvel::TavUI
