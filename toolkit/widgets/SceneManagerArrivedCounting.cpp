/*
 * Writes the count into the label, or does nothing without one.
 */
#include "toolkit/widgets/SceneManagerArrivedCounting.h"

#include "platform/text/Numbers.h"

void SceneManagerArrivedCounting::UpdateValue(std::int32_t count) {
    if (counterText) counterText->SetText("+ " + Text::FormatInt(count));
}
