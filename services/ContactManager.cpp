/*
 * Builds a `mailto:` link and hands it to the platform's link opener.
 */
#include "services/ContactManager.h"

#include "platform/app/Application.h"
#include "platform/services/Links.h"

std::string ContactManager::ContactUrl(std::string_view version) {
    // `%20` is an encoded space: version 1.2 ends the subject with `[a 1.2]`.
    return "mailto:" + std::string(ContactAddress) + "?subject=Dorlan%20Bulmaca%20ile%20ilgili%20[a%20" +
           std::string(version) + "]";
}

void ContactManager::OnClickContactUs() {
    Services::Links::Current().OpenUrl(ContactUrl(Engine::Application::Version()));
}
