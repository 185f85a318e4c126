/*
 * Checks how the chosen keyboard travels between a stored preference, a shared string variable,
 * the keyboard manager and the keyboard on screen. One world holds a real keyboard with its
 * manager and records each announced change; a derived world adds the selection buttons. Both
 * managers do their starting work in the first frame, so tests prepare entries, language and
 * preferences before calling Frame and examine results after it. The later tests follow a button
 * press outward to the preference, the variable and the highlight.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/play/KeyboardManager.h"
#include "game/play/KeyboardSelectManager.h"
#include "game/play/SettingsKBSelect.h"
#include "platform/app/Application.h"
#include "platform/app/Preferences.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"
#include "platform/variables/Registry.h"
#include "tests/game/play/PlayFixture.h"
#include "tests/support/Harness.h"
#include "toolkit/keyboard/KeyboardTemplates.h"
#include "toolkit/theme/UIColorLink.h"

namespace {

using Crossword::KeyboardSelectManager;
using Crossword::SettingsKBSelect;

// A keyboard at the bottom of a canvas and a keyboard manager offering the three shipped layouts in
// Turkish; the shown keyboard comes from the shared variable "selectedKeyboardLayout".
class KeyboardManagerWorld {
public:
    // Application settings, preferences and the variable registry belong to the whole process, so
    // they are reset before anything is created. The keyboard templates must be registered before
    // Instantiate asks for one.
    KeyboardManagerWorld() : harness(0.01) {
        Engine::Application::Reset();
        Engine::Application::SetAssetsPath(SourceDir() / "assets");
        Engine::Preferences::UseMemory();
        Variables::Registry::Reset();
        UI::Screen::SetSize(1080, 1920);
        KeyboardTemplates::Register(harness.World());
        Engine::Object& canvas = harness.World().CreateObject("Canvas");
        canvas.AddComponent<UI::Canvas>().UpdateSize();
        canvas.AddComponent<UI::CanvasScaler>();
        Engine::Object* o = harness.World().Instantiate(KeyboardTemplates::Keyboard, &canvas);
        // Both anchors lie on the bottom edge, from left to right, so the width follows the canvas
        // and the size delta sets a height of 480.
        o->Transform().SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
        o->Transform().SetSizeDelta({0.0f, 480.0f});
        keyboard = o->GetComponent<TavKeyboard>();

        // The second argument is the value the variable has when nothing else has set it; tests
        // without a stored choice rely on it as the default layout.
        variable = &Variables::Registry::String("selectedKeyboardLayout", "tr_q_compact");
        manager = &harness.World().CreateObject("KeyboardManager").AddComponent<KeyboardManager>();
        manager->keyboard = keyboard;
        manager->selectedKeyboardLayout = variable;
        // Entries keep the order in which LoadFolder returns the layouts. The button tests depend
        // on it: index 0 is tr_q_compact, 1 is tr_f and 2 is tr_abc.
        for (const auto& layout : KeyboardLayout::LoadFolder())
            manager->keyboards.push_back({"tr", layout->layoutId, layout->layoutTitle, "klavye", layout});
        // Subscribing before the first frame lets the list catch the announcement made at start.
        // The callback holds this object's address, so the world must stay where it was
        // constructed.
        changed = manager->OnKeyboardChanged.Add([this](const std::string& id) { changes.push_back(id); });
    }
    // Values written by a test would otherwise reach later tests in the same process.
    ~KeyboardManagerWorld() {
        Engine::Application::Reset();
        Variables::Registry::Reset();
        Engine::Preferences::UseMemory();
    }

    // Skips null entries and keeps the keyboard's own key order, which is why front() can tell
    // layouts apart: E comes first in tr_q_compact, A in tr_abc.
    std::vector<TavKeyboardKey*> Keys(KeyType type) const {
        std::vector<TavKeyboardKey*> out;
        for (const auto& k : keyboard->actualKeys)
            if (k && k->keyType == type) out.push_back(k.Get());
        return out;
    }
    // Looks at character keys alone, so disabling an action key does not change the result.
    std::vector<std::string> UsableLetters() const {
        std::vector<std::string> out;
        for (TavKeyboardKey* k : Keys(KeyType::character))
            if (!k->isDisabled) out.push_back(k->keyValue);
        return out;
    }
    TavKeyboardKey& Key(std::string_view value) const {
        for (const auto& k : keyboard->actualKeys)
            if (k && k->keyValue == value) return *k;
        // Throwing fails the test with the missing value named, where a null result would be
        // dereferenced by the caller.
        throw std::runtime_error("no key " + std::string(value));
    }
    std::string ShownLayout() const { return keyboard->keyboardLayout ? keyboard->keyboardLayout->layoutId : ""; }

    TestSupport::Harness harness;
    TavKeyboard* keyboard = nullptr;
    Variables::StringVariable* variable = nullptr;
    KeyboardManager* manager = nullptr;
    std::vector<std::string> changes;
    // Declared after the list it writes to, so it is destroyed first and the callback ends before
    // the list does.
    Engine::ScopedSubscription changed;
};

TEST(KeyboardManagerTest, StartShowsTheVariablesKeyboardAndFollowsIt) {
    KeyboardManagerWorld w;
    w.harness.Frame();
    EXPECT_EQ(w.ShownLayout(), "tr_q_compact");
    EXPECT_EQ(w.changes, std::vector<std::string>{"tr_q_compact"});
    // An ASSERT, since front() on an empty list below would be undefined.
    ASSERT_EQ(w.Keys(KeyType::character).size(), 29u);
    EXPECT_EQ(w.Keys(KeyType::character).front()->keyValue, "E");

    // No frame runs between the write and the checks: the manager reacts within SetValue itself.
    w.variable->SetValue("tr_abc");
    EXPECT_EQ(w.ShownLayout(), "tr_abc");
    EXPECT_EQ(w.Keys(KeyType::character).front()->keyValue, "A");
    EXPECT_EQ(w.changes, (std::vector<std::string>{"tr_q_compact", "tr_abc"}));
}

TEST(KeyboardManagerTest, UnknownIdOrEntryWithoutLayoutKeepsTheKeyboard) {
    KeyboardManagerWorld w;
    // This entry can be found by its id but has no layout to show, unlike tr_nope, which has no
    // entry at all.
    w.manager->keyboards.push_back({"tr", "tr_empty", "Boş", "", nullptr});
    w.harness.Frame();
    TavKeyboardKey* first = w.Keys(KeyType::character).front();
    // TR_F is refused although tr_f exists, so ids are compared with case.
    for (const char* id : {"tr_nope", "tr_empty", "TR_F", ""}) {
        w.manager->SetKeyboard(id);
        EXPECT_EQ(w.ShownLayout(), "tr_q_compact") << id;
    }
    EXPECT_EQ(w.changes.size(), 1u);
    // The same key object is still first, which shows the keys were not rebuilt, something the
    // layout id alone could not tell.
    EXPECT_EQ(w.Keys(KeyType::character).front(), first);
}

TEST(KeyboardManagerTest, SameKeyboardAgainIsRebuiltAndAnnounced) {
    KeyboardManagerWorld w;
    w.harness.Frame();
    // Leaves A as the single usable letter, so the count of 29 afterwards proves that choosing the
    // same layout again gives fresh, enabled keys.
    w.manager->ActivateKeysByLetters({"A"}, 0);
    w.manager->SetKeyboard("tr_q_compact");
    EXPECT_EQ(w.changes, (std::vector<std::string>{"tr_q_compact", "tr_q_compact"}));
    EXPECT_EQ(w.UsableLetters().size(), 29u);
}

TEST(KeyboardManagerTest, DestroyedManagerNoLongerFollowsTheVariable) {
    KeyboardManagerWorld w;
    w.harness.Frame();
    // The keyboard is a separate object and outlives its manager, so the shown layout can still be
    // read after the variable changes.
    w.harness.World().Destroy(w.manager->GetObject());
    w.harness.Frame();
    w.variable->SetValue("tr_f");
    EXPECT_EQ(w.ShownLayout(), "tr_q_compact");
}

struct LettersCase {
    std::vector<std::string> letters;
    int extra;
    // Matched letters plus the extra ones, with a negative extra counting as zero: three letters
    // and 2 give 5, three letters and -1 give 3.
    std::size_t usable;
};

TEST(KeyboardManagerTest, ActivateKeysByLettersFreesTheLettersAndAFixedFewMore) {
    const std::vector<LettersCase> cases = {
        {{"A", "K", "R"}, 2, 5},  // 24 character keys stay disabled
        {{}, 2, 2},
        {{"a", "k"}, 2, 2},       // another case matches nothing
        {{"A", "K", "R"}, 0, 3},  // no further keys
        {{"A", "K", "R"}, -1, 3},
        {{"Ş", "İ", "Ğ"}, 3, 6},
    };
    // A new world for each case keeps one case's disabled keys out of the next.
    for (const LettersCase& c : cases) {
        KeyboardManagerWorld w;
        w.harness.Frame();
        w.manager->ActivateKeysByLetters(c.letters, c.extra);
        const std::vector<std::string> usable = w.UsableLetters();
        EXPECT_EQ(usable.size(), c.usable) << c.letters.size() << " " << c.extra;
        for (const std::string& letter : c.letters) {
            // Lower-case letters match no key, so they cannot be expected among the usable ones.
            if (letter == "a" || letter == "k") continue;
            EXPECT_NE(std::find(usable.begin(), usable.end(), letter), usable.end()) << letter;
        }
        for (TavKeyboardKey* action : w.Keys(KeyType::action)) EXPECT_FALSE(action->isDisabled);

        // The same word frees the same further keys, whatever was usable before.
        w.manager->ActivateAllKeys();
        // A different word in between changes which keys are usable. Getting the identical list
        // back afterwards shows that the extra keys follow from the letters passed in, not from
        // the earlier state.
        w.manager->ActivateKeysByLetters({"Z"}, 5);
        w.manager->ActivateKeysByLetters(c.letters, c.extra);
        EXPECT_EQ(w.UsableLetters(), usable);
    }
}

TEST(KeyboardManagerTest, ExtraKeysStopWhenNoDisabledKeyIsLeft) {
    KeyboardManagerWorld w;
    w.harness.Frame();
    // With 28 of the 29 letters requested, one disabled key remains for an extra count of 2. The
    // result is 28 + 1 = 29, and the search for a second key has to end.
    std::vector<std::string> allButOne;
    for (TavKeyboardKey* k : w.Keys(KeyType::character))
        if (k->keyValue != "Ç") allButOne.push_back(k->keyValue);
    w.manager->ActivateKeysByLetters(allButOne, 2);
    EXPECT_EQ(w.UsableLetters().size(), 29u);
}

TEST(KeyboardManagerTest, ActionKeysAreLeftAloneByLettersAndFreedByActivateAll) {
    KeyboardManagerWorld w;
    w.harness.Frame();
    // Disabled by hand so that the two calls can be told apart: the letter call must keep it
    // disabled, while ActivateAllKeys must free it.
    w.Key("[backspace]").SetDisabled(true);
    w.manager->ActivateKeysByLetters({"A"}, 0);
    EXPECT_TRUE(w.Key("[backspace]").isDisabled);
    EXPECT_FALSE(w.Key("[tab]").isDisabled);

    w.manager->ActivateAllKeys();
    EXPECT_FALSE(w.Key("[backspace]").isDisabled);
    EXPECT_EQ(w.UsableLetters().size(), 29u);
}

TEST(KeyboardManagerTest, DeactivateKeysByLettersDisablesOnlyThoseLetters) {
    KeyboardManagerWorld w;
    w.harness.Frame();
    // The action key's value is in the list on purpose and must be ignored, leaving 29 - 2 = 27
    // usable letters.
    w.manager->DeactivateKeysByLetters({"A", "Ö", "[tab]"});
    EXPECT_TRUE(w.Key("A").isDisabled);
    EXPECT_TRUE(w.Key("Ö").isDisabled);
    EXPECT_FALSE(w.Key("[tab]").isDisabled);
    EXPECT_EQ(w.UsableLetters().size(), 27u);
}

// The select manager's buttons: copies of an inactive template under the select manager's object.
class KeyboardSelectWorld : public KeyboardManagerWorld {
public:
    KeyboardSelectWorld() {
        Engine::Object& root = harness.World().CreateObject("KeyboardSelect");
        Engine::Object& button = harness.World().CreateObject("Button", &root);
        // The template stays hidden, so each copy has to be activated when it is made; the
        // first-start test checks this on a button.
        button.SetActive(false);
        select = &root.AddComponent<KeyboardSelectManager>();
        select->language = "tr";
        select->keyboardManager = manager;
        select->keyboardSelectButtonPrefab = &button;
        auto& kb = button.AddComponent<SettingsKBSelect>();
        kb.nameText = &harness.World().CreateObject("Name", &button).AddComponent<UI::Label>();
        kb.typeText = &harness.World().CreateObject("Type", &button).AddComponent<UI::Label>();
        kb.keyboardManager = manager;
        kb.keyboardSelectManager = select;
        button.AddComponent<UI::Image>();
        auto& link = button.AddComponent<TavTools::TavTheme::UIColorLink>();
        link.useDefaultStyleKey = false;
        kb.uiColorLink = &link;
        // A fourth entry in another language, borrowing an existing layout. It must produce no
        // button, and being last it leaves the indexes of the Turkish entries unchanged.
        manager->keyboards.push_back({"en", "en_q", "English", "", manager->keyboards.front().keyboardLayout});
    }

    // One style key per button in button order, so a whole highlight state can be compared at
    // once.
    std::vector<std::string> Styles() const {
        std::vector<std::string> out;
        for (const auto& b : select->keyboardButtons) out.push_back(b->uiColorLink->ActiveStyleKey());
        return out;
    }

    KeyboardSelectManager* select = nullptr;
};

const std::string Selected{KeyboardSelectManager::SelectedStyle};
const std::string Normal{KeyboardSelectManager::NormalStyle};

TEST(KeyboardSelectManagerTest, FirstStartBuildsButtonsOfItsLanguageAndHighlightsTheDefault) {
    KeyboardSelectWorld w;
    w.harness.Frame();
    ASSERT_EQ(w.select->keyboardButtons.size(), 3u);
    const SettingsKBSelect& abc = *w.select->keyboardButtons[2];
    EXPECT_EQ(abc.keyboardId, "tr_abc");
    EXPECT_EQ(abc.nameText->Text(), "Alfabetik");
    EXPECT_EQ(abc.typeText->Text(), "klavye");
    EXPECT_TRUE(abc.GetObject().ActiveSelf());
    EXPECT_EQ(abc.GetObject().Parent(), &w.select->GetObject());
    // Nothing was stored beforehand, so the first start also writes the variable's default into
    // the preferences.
    EXPECT_EQ(Engine::Preferences::GetString("keyboardLayout"), "tr_q_compact");
    EXPECT_EQ(w.Styles(), (std::vector<std::string>{Selected, Normal, Normal}));
}

TEST(KeyboardSelectManagerTest, StoredChoiceIsHighlightedAndKeptInTheSharedVariable) {
    KeyboardSelectWorld w;
    // Must be stored before the first frame, when the select manager reads it.
    Engine::Preferences::SetString("keyboardLayout", "tr_f");
    w.harness.Frame();
    EXPECT_EQ(w.Styles(), (std::vector<std::string>{Normal, Selected, Normal}));
    EXPECT_EQ(w.variable->Value(), "tr_f");
    EXPECT_EQ(w.ShownLayout(), "tr_f");
}

TEST(KeyboardSelectManagerTest, AStoredIdNoKeyboardHasLeavesTheVariable) {
    KeyboardSelectWorld w;
    // No entry carries this id, so the variable keeps its default and the keyboard follows that.
    Engine::Preferences::SetString("keyboardLayout", "tr_gone");
    w.harness.Frame();
    EXPECT_EQ(w.variable->Value(), "tr_q_compact");
    EXPECT_EQ(w.ShownLayout(), "tr_q_compact");
}

TEST(KeyboardSelectManagerTest, TheChoiceReachesTheNextGameSceneOfTheRun) {
    KeyboardSelectWorld w;
    w.harness.Frame();
    w.select->keyboardButtons[2]->OnClick();
    // One build for the press: writing the variable does not build it again.
    EXPECT_EQ(w.changes, (std::vector<std::string>{"tr_q_compact", "tr_abc"}));
    EXPECT_EQ(w.variable->Value(), "tr_abc");

    // The next game scene: a new keyboard manager on the run's shared variable.
    w.harness.World().Destroy(w.manager->GetObject());
    w.harness.World().Destroy(w.select->GetObject());
    w.harness.Frame();
    // With the layout cleared, tr_abc can appear again only if the new manager shows it from the
    // shared variable.
    w.keyboard->keyboardLayout = nullptr;
    auto& next = w.harness.World().CreateObject("KeyboardManager").AddComponent<KeyboardManager>();
    next.keyboard = w.keyboard;
    next.selectedKeyboardLayout = w.variable;
    for (const auto& layout : KeyboardLayout::LoadFolder())
        next.keyboards.push_back({"tr", layout->layoutId, layout->layoutTitle, "klavye", layout});
    w.harness.Frame();
    EXPECT_EQ(w.ShownLayout(), "tr_abc");
}

TEST(KeyboardSelectManagerTest, ButtonShowsItsKeyboardStoresItAndMovesTheHighlight) {
    KeyboardSelectWorld w;
    w.harness.Frame();
    w.select->keyboardButtons[2]->OnClick();
    // Layout, announcement, preference and variable are all up to date before the next frame; the
    // highlight alone lags behind.
    EXPECT_EQ(w.ShownLayout(), "tr_abc");
    EXPECT_EQ(w.changes.back(), "tr_abc");
    EXPECT_EQ(Engine::Preferences::GetString("keyboardLayout"), "tr_abc");
    EXPECT_EQ(w.variable->Value(), "tr_abc");
    // The highlight follows at the end of the frame.
    EXPECT_EQ(w.Styles()[2], Normal);
    w.harness.Frame();
    EXPECT_EQ(w.Styles(), (std::vector<std::string>{Normal, Normal, Selected}));
}

TEST(KeyboardSelectManagerTest, NoKeyboardOfTheLanguageGivesNoButtonsButStoresTheChoice) {
    KeyboardSelectWorld w;
    // Storing the choice does not depend on having buttons: no entry matches this language, yet
    // the preference is still written.
    w.select->language = "de";
    w.harness.Frame();
    EXPECT_TRUE(w.select->keyboardButtons.empty());
    EXPECT_EQ(Engine::Preferences::GetString("keyboardLayout"), "tr_q_compact");
}

}  // namespace
