/*
 * Builds the game's overlay screens in code, all of them hidden, and hands back pointers to them.
 * Cover makes the full-size layer; Popup puts a card on it whose height is summed from the pieces
 * it will hold, and Loading puts a turning wheel and a text on it. Buttons fills the card from the
 * bottom while the icon, title and text are stacked from the top, so the height sum and the
 * placing steps must change together.
 */
#include "game/play/GamePopups.h"

#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/build/Build.h"
#include "toolkit/widgets/LoadingWheel.h"

namespace Crossword {
namespace {

using Tarvel::OrinUI::GUIScreen;

constexpr float PanelWidth = 920.0f;
constexpr float Pad = 56.0f;
constexpr float ButtonHeight = 136.0f;
constexpr float ButtonGap = 28.0f;

// One button of a card. Leaving out the last field gives the secondary style, as the closing and
// "later" choices do.
struct ButtonSpec {
    std::string_view name;
    std::string_view text;
    std::function<void()> onClick;
    bool primary = false;
};

// A screen that covers everything: a dimmed layer that takes every tap, or an opaque page.
GUIScreen& Cover(Engine::Object& parent, std::string_view name, std::string_view backKey) {
    Engine::Object& o = Build::Child(parent, name);
    Build::Stretch(o);
    Build::Panel(o, backKey);
    // Popup and Loading both start from here, so no screen shows until something activates it.
    o.SetActive(false);
    return o.AddComponent<GUIScreen>();
}

void Buttons(Engine::Object& panel, float bottom, const std::vector<ButtonSpec>& buttons) {
    float y = bottom;
    // Walks the list backwards because y grows upwards from the card's bottom edge; the first
    // button listed therefore ends up on top. With four buttons and bottom = 56, the last sits at
    // 56 and the others at 220, 384 and 548.
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        Engine::Object& b = Build::Child(panel, it->name);
        Build::BottomStrip(b, y, ButtonHeight, Pad);
        Build::Button(b, it->onClick, it->primary ? "popup_button_primary_back" : "popup_button_secondary_back",
                      ButtonHeight * 0.5f);
        Build::TextChild(b, "Label", it->text,
                         {.size = 46.0f,
                          .bold = true,
                          .colourKey = it->primary ? "popup_button_primary_text" : "popup_button_secondary_text",
                          .minSize = 30.0f});
        y += ButtonHeight + ButtonGap;
    }
}

// A centred card with an optional icon, a title, a text and a column of buttons.
GUIScreen& Popup(Engine::Object& parent, std::string_view name, std::string_view icon, std::string_view title,
                 std::string_view body, const std::vector<ButtonSpec>& buttons) {
    GUIScreen& screen = Cover(parent, name, "popup_dim");
    // An absent icon or text takes no height, and the matching checks below skip its object, so
    // the card closes up without a hole.
    const float iconHeight = icon.empty() ? 0.0f : 150.0f;
    const float titleHeight = 100.0f;
    const float bodyHeight = body.empty() ? 0.0f : 190.0f;
    // There is one gap fewer than there are buttons: four take 4 * 164 - 28 = 628. The check on an
    // empty list keeps the result at 0 instead of -28.
    const float buttonsHeight =
        static_cast<float>(buttons.size()) * (ButtonHeight + ButtonGap) - (buttons.empty() ? 0.0f : ButtonGap);
    // The half Pad separates the text from the buttons. The hint card comes to 56 + 150 + 100 +
    // 190 + 28 + 628 + 56 = 1208; the error card, with no icon and one button, to 566.
    const float height = Pad + iconHeight + titleHeight + bodyHeight + Pad * 0.5f + buttonsHeight + Pad;

    Engine::Object& panel = Build::Child(screen.GetObject(), "Panel");
    Build::Place(panel, {0.5f, 0.5f}, {PanelWidth, height});
    Build::Panel(panel, "popup_panel_back", 44.0f);
    // Running distance from the card's top edge; each piece is placed at it and then adds its own
    // height. The text is the last piece, so nothing is added after it.
    float top = Pad;
    if (!icon.empty()) {
        Engine::Object& i = Build::Child(panel, "Icon");
        // The picture is 20 units shorter than the space reserved for it, which leaves a gap above
        // the title.
        Build::TopStrip(i, top, iconHeight - 20.0f);
        Build::Icon(i, icon, "popup_accent");
        top += iconHeight;
    }
    Engine::Object& t = Build::Child(panel, "Title");
    Build::TopStrip(t, top, titleHeight, Pad);
    Build::Label(t, title, {.size = 60.0f, .bold = true, .colourKey = "popup_title_text", .minSize = 36.0f});
    top += titleHeight;
    if (!body.empty()) {
        Engine::Object& b = Build::Child(panel, "Text");
        Build::TopStrip(b, top, bodyHeight, Pad);
        Build::Label(b, body, {.size = 42.0f, .colourKey = "popup_body_text", .wrap = true, .minSize = 28.0f});
    }
    // Starts at the same Pad that closes the height sum, so the top button ends half a Pad below
    // the text area.
    Buttons(panel, Pad, buttons);
    return screen;
}

GUIScreen& Loading(Engine::Object& parent) {
    GUIScreen& screen = Cover(parent, "Loading Screen", "game_loading_back");
    Engine::Object& wheel = Build::Child(screen.GetObject(), "Wheel");
    Build::Place(wheel, {0.5f, 0.5f}, {120.0f, 120.0f}, {0.0f, 60.0f});
    Build::Icon(wheel, "Sprites/Game/loading", "game_bar_icon");
    wheel.AddComponent<LoadingWheel>().rotationSpeed = 180.0f;
    Engine::Object& text = Build::Child(screen.GetObject(), "Text");
    Build::Place(text, {0.5f, 0.5f}, {800.0f, 90.0f}, {0.0f, -70.0f});
    Build::Label(text, "Yükleniyor…", {.size = 44.0f, .colourKey = "game_title_text"});
    return screen;
}

}  // namespace

// The pointers in the result refer to components on objects created under parent, so they are of
// use only as long as those objects exist. Each call builds a whole new set.
GamePopups::Screens GamePopups::Build(Engine::Object& parent, const Actions& a) {
    Screens s;
    s.hint = &Popup(parent, "Hint Popup", "Sprites/Game/hint", "İpucu",
                    "Takıldığın yerde bir ipucu seç. Seçtiğin kare ya da kelime açılır.",
                    {{"Reveal Letter", "Harfi Göster", a.revealLetter, true},
                     {"Reveal Word", "Kelimeyi Göster", a.revealWord, true},
                     {"Reveal Five Letters", "5 Harf Göster", a.revealFiveLetters, true},
                     {"Close", "Vazgeç", a.closeHint}});
    s.completed = &Popup(parent, "Completed Screen", "Sprites/Game/solved", "Tebrikler!",
                         "Bulmacayı eksiksiz tamamladın. Sıradaki bulmaca seni bekliyor.",
                         {{"Continue", "Sonraki Bulmaca", a.continueToNext, true},
                          {"Review", "Bulmacayı İncele", a.reviewPuzzle},
                          {"Menu", "Ana Menü", a.backToMenu}});
    s.gameCompleted =
        &Popup(parent, "Game Completed Screen", "Sprites/Game/solved", "Hepsi Bitti!",
               "Bütün bulmacaları çözdün. Yeni bulmacalar çok yakında burada.",
               {{"Menu", "Ana Menü", a.backToMenu, true}, {"Review", "Bulmacayı İncele", a.reviewFullScreen}});
    // The empty icon argument makes this the one card without a picture. Its single button is the
    // only way out that the card offers.
    s.error = &Popup(parent, "Error Popup", {}, "Bulmaca Açılamadı",
                     "Bu bulmacanın verisi okunamadı. Ana menüden başka bir bulmaca seçebilirsin.",
                     {{"Back", "Ana Menüye Dön", a.backToMenuOnError, true}});
    s.rate = &Popup(parent, "Rate Popup", "Sprites/Game/star", "Bulmacayı Sevdin mi?",
                    "Oyunumuzu beğendiysen bize puan vererek destek olabilirsin. Birkaç saniye sürer.",
                    {{"Rate", "Puan Ver", a.rateYes, true}, {"Later", "Şimdi Değil", a.rateNo}});
    s.loading = &Loading(parent);
    return s;
}

}  // namespace Crossword
