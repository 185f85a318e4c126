/*
 * Builds the menu's popups and loading screen as children of one parent, each hidden from the
 * start. The popups come from MenuWidgets::MakePopup; the update popup then gets a second button
 * and an UpdateController. Links to the roots and buttons go back in Parts, and no tap is wired
 * here.
 */
#include "menus/screens/MenuPopups.h"

#include "menus/screens/MenuWidgets.h"

namespace MenuScreens {

MenuPopups::Parts MenuPopups::Build(Engine::World&, Engine::Object& parent) {
    Parts parts;
    const auto daily =
        MenuWidgets::MakePopup(parent, "Locked Daily", "Kilitli bulmaca",
                               "Büyük bulmacayı açmak için önce bu günün diğer iki bulmacasını bitir.", "Tamam");
    parts.lockedDaily = daily.root;
    parts.lockedDailyButton = daily.button;
    // The 70 percent is part of a fixed sentence and no threshold is read here, so a change to the
    // unlocking rule needs a change of this text too.
    const auto pack =
        MenuWidgets::MakePopup(parent, "Locked Pack", "Kilitli paket",
                               "Bu paketi açmak için bir önceki paketin en az yüzde 70'ini bitir.", "Tamam");
    parts.lockedPack = pack.root;
    parts.lockedPackButton = pack.button;
    BuildUpdate(parent, parts);
    BuildLoading(parent, parts);
    // MakePopup leaves its popup active, so these two are hidden here; the update popup and the
    // loading screen hide themselves in their own builders.
    for (auto* o : {daily.root, pack.root}) o->SetActive(false);
    return parts;
}

// Turns a one-button popup into one with two stacked buttons, on a taller card.
void MenuPopups::BuildUpdate(Engine::Object& parent, Parts& parts) {
    const auto popup =
        MenuWidgets::MakePopup(parent, "Update", "Yeni sürüm",
                               "Bulmaca'nın yeni bir sürümü hazır. Şimdi güncellemek ister misin?", "Güncelle", 760.0f);
    // Raises the text's lower edge above both buttons, the upper of which ends at 196 + 120 = 316.
    // The text keeps the height it has on a default card: 760 - 170 - 340 and 620 - 170 - 200 are
    // both 250.
    if (Engine::Object* text = popup.card->FindChild("Text")) text->Transform().SetOffsetMin({70.0f, 340.0f});
    Engine::Object& later = MenuWidgets::PillButton(*popup.card, "Later", "Daha sonra", "menu_card_soft", "menu_text");
    Build::BottomStrip(later, 56.0f, 120.0f, 120.0f);
    // Moves the main button up from MakePopup's 56, which Later now takes; Later ends at 176, so
    // 20 units remain between them.
    Build::BottomStrip(*popup.button, 196.0f, 120.0f, 120.0f);
    auto& controller = popup.root->AddComponent<UpdateController>();
    controller.laterButton = &later;
    parts.update = popup.root;
    parts.updateController = &controller;
    parts.updateButton = popup.button;
    parts.updateLaterButton = &later;
    popup.root->SetActive(false);
}

void MenuPopups::BuildLoading(Engine::Object& parent, Parts& parts) {
    Engine::Object& loading = Build::Child(parent, "Loading");
    Build::Stretch(loading);
    Build::Panel(loading, "menu_back");
    Engine::Object& wheel = Build::Child(loading, "Wheel");
    Build::Place(wheel, {0.5f, 0.5f}, {150.0f, 150.0f}, {0.0f, 60.0f});
    Build::Icon(wheel, "Sprites/Menu/wheel", "menu_accent");
    auto& spinner = wheel.AddComponent<LoadingWheel>();
    spinner.rotationSpeed = 300.0f;
    Engine::Object& text = Build::Child(loading, "Text");
    Build::Place(text, {0.5f, 0.5f}, {800.0f, 80.0f}, {0.0f, -80.0f});
    Build::Label(text, "Bulmaca hazırlanıyor…", {.size = 44.0f, .colourKey = "menu_text_soft"});
    loading.SetActive(false);
    parts.loading = &loading;
    parts.wheel = &spinner;
}

}  // namespace MenuScreens
