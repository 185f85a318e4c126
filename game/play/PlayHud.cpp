/*
 * Builds the play screen's controls as children of one canvas and returns references to those the
 * scene has to fill, show or hide. Build runs once through the bar, the continue panel, the
 * notices and the drawer, collecting the references in one Parts. The order of these steps is also
 * the drawing order, since a later sibling lies over an earlier one; only the drawer's background
 * is moved out of it, and for that the Keyboard Canvas should already be on the canvas. Taps go
 * straight to the functions in Actions.
 */
#include "game/play/PlayHud.h"

#include <string_view>

#include "game/play/KeyboardSelectManager.h"
#include "game/play/PlayScreenBuilder.h"
#include "game/play/SettingsKBSelect.h"
#include "game/play/SettingsKBSelectClick.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "toolkit/build/Build.h"
#include "toolkit/theme/SpriteResource.h"

namespace Crossword {
namespace {

using Tarvel::OrinUI::GUIScreen;

// Canvas units. From the left, Back takes 24 to 148 and the mode button 162 to 362; from the
// right, Settings takes 24 to 148 and Hint 162 to 286.
constexpr float BarButton = 124.0f;
constexpr float BarInset = 24.0f;
constexpr float BarGap = 14.0f;

// A square bar button with a tinted icon; `x` from the left edge (negative: from the right).
Engine::Object& BarButtonAt(Engine::Object& bar, std::string_view name, std::string_view icon, float x,
                            const std::function<void()>& onClick) {
    Engine::Object& b = Build::Child(bar, name);
    // The sign of x alone picks the edge: -24 anchors to the right and lies 24 inside it. Zero
    // counts as left, so a button flush with the right edge can't be asked for.
    const bool right = x < 0.0f;
    Build::Place(b, {right ? 1.0f : 0.0f, 0.5f}, {BarButton, BarButton}, {x, 0.0f});
    Build::Button(b, onClick, "game_bar_button_back", 36.0f);
    Engine::Object& i = Build::Child(b, "Icon");
    // 30 off each side of the 124 square leaves a 64 icon, the size the mode button's icon is
    // given outright.
    Build::Stretch(i, 30.0f);
    Build::Icon(i, icon, "game_bar_icon");
    return b;
}

// A screen that shows over the grid but takes no taps.
GUIScreen& Overlay(Engine::Object& parent, std::string_view name) {
    Engine::Object& o = Build::Child(parent, name);
    Build::Stretch(o);
    auto& group = o.AddComponent<UI::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    group.SetInteractable(false);
    o.SetActive(false);
    return o.AddComponent<GUIScreen>();
}

}  // namespace

void PlayHud::BuildTopBar(Engine::Object& canvas, float safeTop, const Actions& a, Parts& p) {
    Engine::Object& barObject = Build::Child(canvas, "Top Bar");
    // The play screen paints the bar's background; the bar only lays out its controls.
    Build::TopStrip(barObject, 0.0f, safeTop + PlayScreenBuilder::TopBarHeight);
    p.topBar = &barObject.AddComponent<GUIScreen>();
    Engine::Object& bar = Build::Child(barObject, "Controls");
    // The strip reaches the screen's top edge, but its controls start below the inset, so their
    // vertical centring is within the 170 units of the bar: a 124 button keeps 23 above and below.
    Build::Stretch(bar, 0.0f, safeTop, 0.0f, 0.0f);

    BarButtonAt(bar, "Back", "Sprites/Game/back", BarInset, a.back);
    Engine::Object& mode = Build::Child(bar, "Mode");
    const float modeWidth = 200.0f;
    Build::Place(mode, {0.0f, 0.5f}, {modeWidth, BarButton}, {BarInset + BarButton + BarGap, 0.0f});
    Build::Button(mode, a.mode, "game_bar_button_back", 36.0f);
    Engine::Object& modeIcon = Build::Child(mode, "Icon");
    Build::Place(modeIcon, {0.0f, 0.5f}, {64.0f, 64.0f}, {18.0f, 0.0f});
    p.modeIcon = &Build::Icon(modeIcon, "Sprites/Game/mode_wise", "game_bar_icon");
    Engine::Object& modeText = Build::Child(mode, "Text");
    Build::Stretch(modeText, 90.0f, 8.0f, 8.0f, 8.0f);
    p.modeLabel = &Build::Label(modeText, "Bilge\nMod",
                                {.size = 30.0f, .bold = true, .colourKey = "game_title_text", .minSize = 22.0f});

    BarButtonAt(bar, "Settings", "Sprites/Game/settings", -BarInset, a.settings);
    BarButtonAt(bar, "Hint", "Sprites/Game/hint", -(BarInset + BarButton + BarGap), a.hint);

    Engine::Object& title = Build::Child(bar, "Title");
    // 24 + 124 + 14 + 200 + 14 = 376, the room the left side needs. Using it on the right too,
    // where the buttons end at 286, keeps the title centred on the bar.
    const float side = BarInset + BarButton + BarGap + modeWidth + BarGap;
    Build::Stretch(title, side, 10.0f, side, 10.0f);
    p.title = &Build::Label(title, "", {.size = 42.0f, .bold = true, .colourKey = "game_title_text", .minSize = 26.0f});
}

void PlayHud::BuildDrawer(Engine::Object& canvas, float safeTop, const Actions& a, Parts& p) {
    // Under the keyboard, so that a key still reaches the grid (and closes the drawer) while it is open.
    Engine::Object& back = Build::Child(canvas, "Settings Background");
    // Taking the keyboard's index pushes the keyboard and what follows it up by one, so the
    // dimming ends just below it, and below the top bar, continue panel and notices added after
    // it. With no Keyboard Canvas the background stays above them.
    if (Engine::Object* keyboard = canvas.FindChild("Keyboard Canvas")) back.SetSiblingIndex(keyboard->SiblingIndex());
    Build::Stretch(back);
    Build::Button(back, a.closeSettings, "popup_dim");
    p.settingsBackgroundGroup = &back.AddComponent<UI::CanvasGroup>();
    p.settingsBackground = &back;

    Engine::Object& panel = Build::Child(canvas, "Settings Panel");
    Build::TopStrip(panel, 0.0f, safeTop + 560.0f, 0.0f);
    Build::Panel(panel, "popup_panel_back", 44.0f);
    p.settingsPanelGroup = &panel.AddComponent<UI::CanvasGroup>();
    p.settingsPanel = &panel;
    Engine::Object& body = Build::Child(panel, "Body");
    // The insets cancel safeTop and leave 560 - 80 = 480 units of height: title 0 to 90, caption
    // 110 to 170, buttons 180 to 350, close button 360 to 480. Only 10 units are free between the
    // last two, so a taller row needs a taller panel.
    Build::Stretch(body, 48.0f, safeTop + 40.0f, 48.0f, 40.0f);

    Engine::Object& title = Build::Child(body, "Title");
    Build::TopStrip(title, 0.0f, 90.0f);
    Build::Label(title, "Ayarlar", {.size = 58.0f, .bold = true, .colourKey = "popup_title_text"});
    Engine::Object& caption = Build::Child(body, "Keyboard Caption");
    Build::TopStrip(caption, 110.0f, 60.0f);
    Build::Label(caption, "Klavye düzeni",
                 {.size = 38.0f, .align = Render::TextAlign::Left, .colourKey = "popup_body_text"});

    Engine::Object& list = Build::Child(body, "Keyboards");
    Build::TopStrip(list, 180.0f, 170.0f);
    auto& row = list.AddComponent<UI::HorizontalLayoutGroup>();
    row.SetSpacing(24.0f);
    row.SetChildForceExpandWidth(true);
    row.SetChildForceExpandHeight(true);
    p.keyboardList = &list;

    // The template the keyboard choice copies; inactive, outside the list.
    Engine::Object& button = Build::Child(body, "Keyboard Button");
    Build::TopStrip(button, 180.0f, 170.0f);
    // The choice's colour rings the button; its face and texts stay readable in both states.
    Build::Panel(button, {}, 32.0f);
    auto& colour = Build::Colour(button, "popup_panel_toggle_normal");
    auto& select = button.AddComponent<SettingsKBSelect>();
    select.uiColorLink = &colour;
    button.AddComponent<SettingsKBSelectClick>();
    Engine::Object& face = Build::Child(button, "Face");
    // The 7 units left uncovered are the ring that shows the choice's colour; the corner radius
    // drops from 32 to 26 to follow the outer curve.
    Build::Stretch(face, 7.0f);
    // The face covers nearly the whole button, so it is taken out of hit testing and taps land on
    // the button's own panel.
    Build::Panel(face, "popup_button_secondary_back", 26.0f).SetRaycastTarget(false);
    Engine::Object& name = Build::Child(button, "Name");
    Build::TopStrip(name, 28.0f, 64.0f, 12.0f);
    select.nameText = &Build::Label(name, "", {.size = 44.0f, .bold = true, .colourKey = "popup_title_text"});
    Engine::Object& type = Build::Child(button, "Type");
    Build::TopStrip(type, 94.0f, 50.0f, 12.0f);
    select.typeText = &Build::Label(type, "", {.size = 32.0f, .colourKey = "popup_body_text", .minSize = 22.0f});
    button.SetActive(false);
    p.keyboardButton = &button;

    Engine::Object& close = Build::Child(body, "Close");
    Build::BottomStrip(close, 0.0f, 120.0f, 220.0f);
    Build::Button(close, a.closeSettings, "popup_button_primary_back", 60.0f);
    Build::TextChild(close, "Label", "Tamam", {.size = 44.0f, .bold = true, .colourKey = "popup_button_primary_text"});
}

void PlayHud::BuildNotices(Engine::Object& canvas, float safeTop, Parts& p) {
    GUIScreen& notice = Overlay(canvas, "Mode Notice");
    Engine::Object& box = Build::Child(notice.GetObject(), "Box");
    Build::TopStrip(box, safeTop + PlayScreenBuilder::TopBarHeight + 30.0f, 250.0f, 50.0f);
    Build::Panel(box, "game_notice_back", 36.0f);
    Engine::Object& title = Build::Child(box, "Title");
    Build::TopStrip(title, 26.0f, 80.0f, 30.0f);
    p.modeTitle = &Build::Label(title, "", {.size = 50.0f, .bold = true, .colourKey = "game_notice_text"});
    Engine::Object& text = Build::Child(box, "Text");
    Build::TopStrip(text, 110.0f, 120.0f, 30.0f);
    p.modeText =
        &Build::Label(text, "", {.size = 34.0f, .colourKey = "game_notice_text", .wrap = true, .minSize = 24.0f});
    p.modeNotice = &notice;

    GUIScreen& tutorial = Overlay(canvas, "Zoom Tutorial");
    Engine::Object& card = Build::Child(tutorial.GetObject(), "Card");
    Build::Place(card, {0.5f, 0.5f}, {760.0f, 330.0f}, {0.0f, 260.0f});
    Build::Panel(card, "game_notice_back", 40.0f);
    Engine::Object& gesture = Build::Child(card, "Gesture");
    Build::Place(gesture, {0.5f, 1.0f}, {160.0f, 160.0f}, {400.0f, -40.0f});
    Build::Icon(gesture, "Sprites/Game/pinch_1", "game_notice_text");
    auto& animation = gesture.AddComponent<UISpriteAnimation>();
    // The first frame is the sprite the icon already shows, so nothing jumps when the animation
    // begins.
    animation.spriteArray = {TavTools::TavTheme::SpriteResource::Load("Sprites/Game/pinch_1"),
                             TavTools::TavTheme::SpriteResource::Load("Sprites/Game/pinch_2")};
    animation.targetFPS = 2.0f;
    animation.waitSecondsAtTheEnd = 0.3f;
    p.gestureIcon = &gesture;
    p.gestureAnimation = &animation;
    Engine::Object& hint = Build::Child(card, "Text");
    Build::BottomStrip(hint, 30.0f, 110.0f, 30.0f);
    Build::Label(hint, "Yakınlaştırmak için iki parmağını aç\nya da fare tekerini çevir",
                 {.size = 36.0f, .colourKey = "game_notice_text", .minSize = 24.0f});
    p.zoomTutorial = &tutorial;
}

PlayHud::Parts PlayHud::Build(Engine::Object& canvas, float safeTop, float safeBottom, const Actions& a) {
    Parts p;
    p.wiseIcon = TavTools::TavTheme::SpriteResource::Load("Sprites/Game/mode_wise");
    p.quickIcon = TavTools::TavTheme::SpriteResource::Load("Sprites/Game/mode_quick");
    BuildTopBar(canvas, safeTop, a, p);

    Engine::Object& cont = Build::Child(canvas, "Continue Canvas");
    // Ends at 160 + 200 = 360 above the safe area's bottom, which is ReviewMargin, so the camera's
    // viewport in that layout begins where this panel stops. It shares its place with the keyboard
    // canvas and so starts hidden.
    Build::BottomStrip(cont, safeBottom + PlayScreenBuilder::BannerRoom, PlayScreenBuilder::ContinueHeight);
    Build::Panel(cont, "game_back");
    Engine::Object& next = Build::Child(cont, "Continue");
    Build::Place(next, {0.5f, 0.5f}, {720.0f, 136.0f});
    Build::Button(next, a.continueToNext, "popup_button_primary_back", 68.0f);
    Build::TextChild(next, "Label", "Sonraki Bulmaca",
                     {.size = 46.0f, .bold = true, .colourKey = "popup_button_primary_text"});
    cont.SetActive(false);
    p.continueCanvas = &cont;

    BuildNotices(canvas, safeTop, p);
    // After the notices, so that the settings panel covers a notice still showing.
    BuildDrawer(canvas, safeTop, a, p);
    return p;
}

}  // namespace Crossword
