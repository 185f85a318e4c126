#include "toolkit/widgets/LoadingWheel.h"

#include "platform/engine/RectTransform.h"
#include "platform/engine/World.h"

void LoadingWheel::OnUpdate() {
    const float dt = GetWorld() ? GetWorld()->DeltaTime() : 0.0f;
    Transform().RotateZ(-rotationSpeed * dt);
}
