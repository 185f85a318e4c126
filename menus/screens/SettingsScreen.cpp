/*
 * Lays out the settings page as two cards of fixed-height rows, one for switches and one for
 * links, with the version line below and a hidden notice for sharing. Rows and cards are placed by
 * arithmetic on the constants, so adding a row means changing its card's row count and the offsets
 * of what lies below. The volume switches go through SettingsManager, while the other three write
 * their shared variable directly. Handlers that need a component or object of the page hold a Ref
 * and check it before use, since they run long after Build has returned.
 */
#include "menus/screens/SettingsScreen.h"

#include <functional>
#include <string>

#include "platform/app/Application.h"
#include "platform/services/Links.h"
#include "platform/variables/Registry.h"
#include "services/RateAppManager.h"
#include "toolkit/build/Build.h"
#include "toolkit/theme/UIColorLink.h"

namespace Crossword::UI {

namespace {

constexpr float Top = 170.0f;
constexpr float Bottom = 220.0f;
constexpr float Side = 40.0f;
constexpr float RowHeight = 112.0f;
constexpr float CardPadding = 12.0f;
constexpr float CardGap = 36.0f;
constexpr float RowInset = 40.0f;
// Switches read well on the light and the dark card alike.
constexpr Engine::Color SwitchOff{0.60f, 0.64f, 0.69f, 1.0f};
constexpr Engine::Color SwitchOn{0.15f, 0.39f, 0.92f, 1.0f};

// The height follows from `rows`, which must match the number of rows the caller adds: six rows
// give 2 * 12 + 6 * 112 = 696.
Engine::Object& Card(Engine::Object& content, const char* name, float top, int rows) {
    Engine::Object& card = Build::Child(content, name);
    Build::TopStrip(card, top, 2.0f * CardPadding + rows * RowHeight);
    Build::Panel(card, "settings_row_back", 32.0f);
    return card;
}

// `index` alone decides the position, so it must be unique within the card: row 0 starts at 12,
// row 1 at 124. `textInset` lets link rows move the text clear of their icon.
Engine::Object& Row(Engine::Object& card, const char* name, int index, std::string_view text, float textInset) {
    Engine::Object& row = Build::Child(card, name);
    Build::TopStrip(row, CardPadding + index * RowHeight, RowHeight);
    // The divider belongs to the lower of two rows, so the first row has none and no line touches
    // the card's edge.
    if (index > 0) {
        Engine::Object& line = Build::Child(row, "Line");
        Build::TopStrip(line, 0.0f, 2.0f, RowInset);
        Build::Panel(line, "settings_divider").SetRaycastTarget(false);
    }
    Engine::Object& label = Build::Child(row, "Label");
    // The 240 kept free on the right holds the switch, which takes 132 plus the inset of 40. Long
    // text shrinks, down to 32, before it can reach that space.
    Build::Stretch(label, textInset, 0.0f, 240.0f, 0.0f);
    Build::Label(label, text,
                 {.size = 42.0f, .align = Render::TextAlign::Left, .colourKey = "settings_row_text", .minSize = 32.0f});
    return row;
}

::UI::Toggle& SwitchRow(Engine::Object& card, const char* name, int index, std::string_view text, bool on,
                        std::function<void(bool)> changed) {
    Engine::Object& row = Row(card, name, index, text, RowInset);
    Engine::Object& switchObject = Build::Child(row, "Switch");
    Build::Place(switchObject, {1.0f, 0.5f}, {132.0f, 72.0f}, {-RowInset, 0.0f});
    ::UI::Toggle& toggle = *Build::Toggle(switchObject, on, SwitchOff, SwitchOn).toggle;
    // The listener is added after the toggle has been given its starting state, so building the
    // row does not report a change.
    toggle.OnValueChanged.Add(std::move(changed));
    return toggle;
}

// The whole row is the button, not just the icon or the chevron. The icon ends at 40 + 60 = 100,
// and the text inset of 140 leaves 40 between them.
Engine::Object& LinkRow(Engine::Object& card, const char* name, int index, std::string_view text, const char* sprite,
                        std::function<void()> onClick) {
    Engine::Object& row = Row(card, name, index, text, 140.0f);
    Build::Button(row, std::move(onClick));
    Engine::Object& icon = Build::Child(row, "Icon");
    Build::Place(icon, {0.0f, 0.5f}, {60.0f, 60.0f}, {RowInset, 0.0f});
    Build::Icon(icon, sprite, "settings_icon");
    Engine::Object& chevron = Build::Child(row, "Chevron");
    Build::Place(chevron, {1.0f, 0.5f}, {48.0f, 48.0f}, {-RowInset, 0.0f});
    Build::Icon(chevron, "Sprites/Settings/chevron", "settings_chevron");
    return row;
}

// A round choice whose ring takes the selected or the normal theme colour.
Engine::Object& ThemeChoice(Engine::Object& row, const char* name, std::string_view text, float x,
                            TavTools::TavTheme::StyleLink*& link, std::function<void()> onClick) {
    // `link` is an output: it receives the colour link of the ring, through which the theme
    // setting can later recolour it. The caller must not read it before this call returns.
    Engine::Object& choice = Build::Child(row, name);
    Build::Place(choice, {1.0f, 0.5f}, {220.0f, RowHeight}, {x, 0.0f});
    Build::Button(choice, std::move(onClick));
    Engine::Object& ring = Build::Child(choice, "Ring");
    Build::Place(ring, {0.0f, 0.5f}, {56.0f, 56.0f});
    Build::Panel(ring, {}, 28.0f).SetRaycastTarget(false);
    link = &Build::Colour(ring, "popup_panel_toggle_normal");
    Engine::Object& dot = Build::Child(ring, "Centre");
    // An inset of 14 on each side leaves a centre of 56 - 28 = 28, and a radius of 14 makes it
    // round. It is painted in the card's own colour, so the panel behind it looks like a ring.
    Build::Stretch(dot, 14.0f);
    Build::Panel(dot, "settings_row_back", 14.0f).SetRaycastTarget(false);
    Engine::Object& label = Build::Child(choice, "Label");
    Build::Stretch(label, 76.0f, 0.0f, 0.0f, 0.0f);
    Build::Label(label, text, {.size = 42.0f, .align = Render::TextAlign::Left, .colourKey = "settings_row_text"});
    return choice;
}

}  // namespace

SettingsScreen::Parts SettingsScreen::Build(Engine::World&, Engine::Object& parent) {
    Parts parts;
    Engine::Object& content = Build::Child(parent, "Settings");
    Build::Stretch(content, Side, Top, Side, Bottom);
    auto& settings = content.AddComponent<SettingsManager>();
    parts.settings = &settings;
    // The manager and the switches below use the same variable objects from the registry, so both
    // see the same volume.
    settings.sfxVolume = &Variables::Registry::Float(SfxVolume, 0.5f);
    settings.musicVolume = &Variables::Registry::Float(MusicVolume, 0.5f);
    parts.share = &content.AddComponent<SocialShareManager>();
    parts.contact = &content.AddComponent<ContactManager>();
    Engine::Ref<SettingsManager> settingsRef = &settings;

    Engine::Object& switches = Card(content, "Switches", 0.0f, 6);
    // Makes the listener for one of the two volume switches. The manager is asked to toggle rather
    // than given a value, so the listener first compares: at volume 0.5 a report of "on" already
    // matches and is dropped, while "off" goes on to the toggle. Without that check a repeated
    // report would toggle the sound the wrong way.
    auto volumeSwitch = [settingsRef](bool sound) {
        return [settingsRef, sound](bool on) {
            SettingsManager* s = settingsRef.Get();
            Variables::FloatVariable* volume = s ? (sound ? s->sfxVolume : s->musicVolume) : nullptr;
            if (!volume || (volume->Value() > 0.01f) == on) return;
            if (sound)
                s->ToggleSound();
            else
                s->ToggleMusic();
        };
    };
    // Returns the position the switch starts in and the listener that stores later changes. The
    // listener keeps a plain pointer, so the variable in the registry has to outlive the switch.
    // `initial` is only the value passed to the registry; the switch shows what the variable
    // holds.
    auto boolSwitch = [](std::string_view name, bool initial) {
        Variables::BoolVariable* variable = &Variables::Registry::Bool(name, initial);
        return std::pair{variable->Value(), [variable](bool on) { variable->SetValue(on); }};
    };
    // The threshold of 0.01 must be the one used in volumeSwitch, or a switch could start in a
    // position its own listener disagrees with.
    parts.sound =
        &SwitchRow(switches, "Sound", 0, "Ses efektleri", settings.sfxVolume->Value() > 0.01f, volumeSwitch(true));
    parts.music = &SwitchRow(switches, "Music", 1, "Müzik", settings.musicVolume->Value() > 0.01f, volumeSwitch(false));
    const auto [hapticsOn, setHaptics] = boolSwitch(Haptics, true);
    parts.vibration = &SwitchRow(switches, "Vibration", 2, "Titreşim", hapticsOn, setHaptics);
    const auto [saverOn, setSaver] = boolSwitch(BatterySaver, false);
    parts.batterySaver = &SwitchRow(switches, "Battery Saver", 3, "Pil tasarrufu", saverOn, setSaver);
    const auto [notificationsOn, setNotifications] = boolSwitch(Notifications, true);
    parts.notifications = &SwitchRow(switches, "Notifications", 4, "Bildirimler", notificationsOn, setNotifications);

    // The theme choice is the sixth row of the switches card, so it counts in the 6 passed to Card
    // although it has no switch.
    Engine::Object& themeRow = Row(switches, "Theme", 5, "Tema", RowInset);
    auto& theme = themeRow.AddComponent<ToggleThemeSetting>();
    parts.theme = &theme;
    Engine::Ref<ToggleThemeSetting> themeRef = &theme;
    TavTools::TavTheme::StyleLink* day = nullptr;
    TavTools::TavTheme::StyleLink* night = nullptr;
    // Placed from the right: the dark choice is 220 wide and inset by 40, and the light one sits
    // 240 further left, which leaves 20 between them.
    parts.darkTheme = &ThemeChoice(themeRow, "Dark", "Koyu", -RowInset, night, [themeRef] {
        if (themeRef) themeRef->ChangeTheme("dark");
    });
    parts.lightTheme = &ThemeChoice(themeRow, "Light", "Açık", -RowInset - 240.0f, day, [themeRef] {
        if (themeRef) themeRef->ChangeTheme("light");
    });
    // Both pointers are filled in by the ThemeChoice calls above, so they can be passed on only
    // now.
    theme.dayColorLink = day;
    theme.nightColorLink = night;

    // Starts below the first card: 696 for its height plus the gap of 36 gives 732.
    Engine::Object& links = Card(content, "Links", 2.0f * CardPadding + 6.0f * RowHeight + CardGap, 4);
    Engine::Ref<SocialShareManager> shareRef = parts.share;
    Engine::Ref<ContactManager> contactRef = parts.contact;
    // No handler is passed yet, because sharing also shows the notice, which is built further
    // down; the handler is added at the end of Build.
    parts.shareButton = &LinkRow(links, "Share", 0, "Oyunu paylaş", "Sprites/Settings/share", nullptr);
    parts.contactButton = &LinkRow(links, "Contact", 1, "Bize yazın", "Sprites/Settings/mail", [contactRef] {
        if (contactRef) contactRef->OnClickContactUs();
    });
    parts.privacyButton =
        &LinkRow(links, "Privacy", 2, "Gizlilik politikası", "Sprites/Settings/privacy", [settingsRef] {
            if (settingsRef) settingsRef->OnClickPrivacyPolicy();
        });
    // Without a RateAppManager instance the row still works: it opens the store page for the
    // application's identifier.
    parts.rateButton = &LinkRow(links, "Rate", 3, "Oyunu değerlendir", "Sprites/Settings/rate", [] {
        if (RateAppManager* rate = RateAppManager::Instance())
            rate->RateAndReview();
        else
            Services::Links::Current().OpenUrl(RateAppManager::StorePageUrl(Engine::Application::Identifier()));
    });

    Engine::Object& version = Build::Child(content, "Version");
    // Below both cards: 696 + 36 + 472 + 36 = 1240, written as four paddings, ten rows and two
    // gaps. A row added to either card has to be counted here too.
    Build::TopStrip(version, 4.0f * CardPadding + 10.0f * RowHeight + 2.0f * CardGap, 110.0f);
    auto& versionLabel = Build::Label(version, "", {.size = 30.0f, .colourKey = "settings_version_text", .wrap = true});
    parts.version = &version.AddComponent<VersionTextManager>();
    parts.version->versionText = &versionLabel;

    Engine::Object& notice = Build::Child(content, "Share Notice");
    Build::Place(notice, {0.5f, 0.0f}, {760.0f, 100.0f}, {0.0f, 30.0f});
    // The notice lies above other content at the foot of the page, so it is no raycast target and
    // lets taps through.
    Build::Panel(notice, "settings_notice_back", 50.0f).SetRaycastTarget(false);
    Build::TextChild(notice, "Label", "Bağlantı panoya kopyalandı",
                     {.size = 38.0f, .bold = true, .colourKey = "settings_notice_text"});
    notice.SetActive(false);
    parts.notice = &notice;
    Engine::Ref<Engine::Object> noticeRef = &notice;
    // Relies on LinkRow having put a button on the row, as the component is used without a check.
    // Sharing goes ahead even if the notice is gone. The hiding step runs 2.5 seconds later and
    // tests the notice again, because the page may have been torn down in the meantime.
    parts.shareButton->GetComponent<Tarvel::OrinUI::GUIButton>()->onClick.AddConfigured([shareRef, noticeRef] {
        SocialShareManager* share = shareRef.Get();
        if (!share) return;
        share->Share();
        if (!noticeRef) return;
        noticeRef->SetActive(true);
        share->Invoke("HideShareNotice", NoticeSeconds, [noticeRef] {
            if (noticeRef) noticeRef->SetActive(false);
        });
    });
    return parts;
}

}  // namespace Crossword::UI
