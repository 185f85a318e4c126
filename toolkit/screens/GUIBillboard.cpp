/*
 * Takes the main camera once at creation, then turns the element to the camera's rotation on each
 * late update; without a camera the rotation stays as it is.
 */
#include "toolkit/screens/GUIBillboard.h"

#include "platform/engine/Object.h"
#include "platform/log/Log.h"

namespace Tarvel::OrinUI {

void GUIBillboard::OnCreate() {
    targetCamera = UI::Camera::Main();
    if (!targetCamera) Engine::Log::Warning("[GUIBillboard] no main camera for " + GetObject().Path());
}

void GUIBillboard::OnLateUpdate() {
    const UI::Camera* camera = targetCamera.Get();
    if (!camera) return;
    const float cameraRotation = camera->GetObject().Transform().WorldRotationZ();
    const Engine::Object* parent = GetObject().Parent();
    const float parentRotation = parent ? parent->Transform().WorldRotationZ() : 0.0f;
    // The parent's rotation adds to the local one, so it is subtracted first: camera 30, parent 10
    // gives local 20.
    GetObject().Transform().SetLocalRotationZ(cameraRotation - parentRotation);
}

}  // namespace Tarvel::OrinUI
