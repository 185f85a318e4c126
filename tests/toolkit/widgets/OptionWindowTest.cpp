/*
 * Checks a progress bar that writes its slider's value as a percent text, and a selection window
 * that fills a holder with option boxes. The window makes one box per record from a template and
 * puts them into rows, one box in the first row and up to two in each later row. Every record
 * brings its texts, an icon and an event, and the event of record i adds i to the pressed list.
 * Rebuilding and clearing go through destroyed rows that leave the tree with the next frame.
 */
#include <gtest/gtest.h>

#include "platform/ui/HorizontalLayoutGroup.h"
#include "tests/toolkit/widgets/WidgetFixture.h"
#include "toolkit/widgets/GUIProgressBar.h"
#include "toolkit/widgets/UiSelectionWindow.h"

namespace {

using namespace WidgetTests;
using namespace Tarvel::OrinUI;

TEST(GUIProgressBarTest, ShowsTheSliderValueAsAPercentText) {
    WidgetWorld w;
    w.Begin();
    Engine::Object& bar = w.Make("Bar");
    auto& slider = bar.AddComponent<UI::Slider>();
    slider.SetRange(0.0f, 100.0f);
    slider.SetValue(42.5f);
    // The label sits two levels below the bar, and the bar is handed no reference to it, so it has
    // to find the label among its descendants.
    Engine::Object& text = w.Make("Text", &w.Make("Fill", &bar));
    auto& label = text.AddComponent<UI::Label>();
    bar.AddComponent<GUIProgressBar>();
    w.End();
    w.h.Frame();
    EXPECT_EQ(label.Text(), "42.5 %");
    // No frame runs between the new value and the check: the text follows the slider's change
    // directly. Whole values are written without decimals.
    slider.SetValue(100.0f);
    EXPECT_EQ(label.Text(), "100 %");
    slider.SetValue(0.25f);
    EXPECT_EQ(label.Text(), "0.25 %") << "the decimal mark never follows the process locale";
}

// An option window with a box template under an inactive holder and `count` records.
struct WindowWorld : WidgetWorld {
    // Everything the window needs is assigned before the frame at the end, in which it starts and
    // builds its boxes.
    explicit WindowWorld(int count) {
        Begin();
        Engine::Object& templates = Make("Templates");
        templates.SetActive(false);
        Engine::Object& boxObj = Make("Box", &templates);
        auto& box = boxObj.AddComponent<UiOptionBox>();
        box.optionLabelText = &Make("Label", &boxObj).AddComponent<UI::Label>();
        box.optionPerkText = &Make("Perk", &boxObj).AddComponent<UI::Label>();
        box.buttonText = &Make("ButtonText", &boxObj).AddComponent<UI::Label>();
        box.optionIcon = &Make("Icon", &boxObj).AddComponent<UI::Image>();
        box.buttonIcon = &Make("ButtonIcon", &boxObj).AddComponent<UI::Image>();
        Engine::Object& buttonObj = Make("Button", &boxObj);
        buttonObj.AddComponent<UI::Image>();
        box.button = &buttonObj.AddComponent<GUIButton>();

        Engine::Object& windowObj = Make("Window");
        holder = &Make("Holder", &windowObj);
        window = &windowObj.AddComponent<UiSelectionWindow>();
        window->title = "Seçenekler";
        window->titleObj = &Make("Title", &windowObj).AddComponent<UI::Label>();
        window->uiOptionBox = &boxObj;
        window->optionBoxHolder = holder;
        for (int i = 0; i < count; ++i) {
            UiOptionBoxData d;
            d.optionLabel = "Seçenek " + std::to_string(i + 1);
            d.optionPerk = "+" + std::to_string(i);
            d.buttonLabel = "Al";
            d.optionIcon = icon;
            // The index is captured by value so that each record reports its own. The captured
            // this ties the events to the fixture, which has to outlive them.
            d.buttonEvent.AddConfigured([this, i] { pressed.push_back(i); });
            window->optionBoxInitList.push_back(std::move(d));
        }
        End();
        h.Frame();
    }
    // The number of boxes in each live row of the holder, in order.
    std::vector<std::size_t> Rows() const {
        std::vector<std::size_t> rows;
        for (const auto& row : holder->Children())
            if (!row->IsDestroyRequested()) rows.push_back(row->ChildCount());
        return rows;
    }

    std::shared_ptr<const Render::Sprite> icon = MakeSprite("icon");
    Engine::Object* holder = nullptr;
    UiSelectionWindow* window = nullptr;
    std::vector<int> pressed;
};

TEST(UiSelectionWindowTest, BuildsRowsOfOneThenTwoBoxesFromTheRecords) {
    WindowWorld w(5);
    EXPECT_EQ(w.window->titleObj->Text(), "Seçenekler");
    // Five boxes are spread as 1 + 2 + 2; with four, the last row would hold one.
    EXPECT_EQ(w.Rows(), (std::vector<std::size_t>{1, 2, 2}));
    ASSERT_EQ(w.window->optionBoxList.size(), 5u);
    // The first row takes record 0 and the second takes records 1 and 2, so this box belongs to
    // the row at index 1. Its label counts from one and its perk from zero.
    UiOptionBox& third = *w.window->optionBoxList[2];
    EXPECT_EQ(third.optionLabelText->Text(), "Seçenek 3");
    EXPECT_EQ(third.optionPerkText->Text(), "+2");
    EXPECT_EQ(third.buttonText->Text(), "Al");
    EXPECT_EQ(third.optionIcon->Sprite(), w.icon);
    EXPECT_EQ(third.GetObject().Parent(), w.holder->Child(1));

    // The fixture adds no layout group, so this one and its settings come from the window, which
    // creates the rows.
    auto* row = w.holder->Child(0)->GetComponent<UI::HorizontalLayoutGroup>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->ChildAlignment(), UI::TextAnchor::UpperLeft);
    EXPECT_TRUE(row->ChildControlWidth());
    EXPECT_FALSE(row->ChildControlHeight());
    EXPECT_TRUE(row->ChildForceExpandWidth());
    EXPECT_TRUE(row->ChildForceExpandHeight());
    EXPECT_FLOAT_EQ(row->Spacing(), 20.0f);
}

TEST(UiSelectionWindowTest, EachBoxButtonRunsItsOwnRecordsEvent) {
    WindowWorld w(3);
    UiOptionBox& second = *w.window->optionBoxList[1];
    second.button->OnPointerClick(Pointer());
    EXPECT_EQ(w.pressed, (std::vector<int>{1}));
    // Fills the box and connects its button again. If the old listener stayed, the next click
    // would add 1 twice and the list would hold three entries.
    second.UpdateData();
    second.button->OnPointerClick(Pointer());
    EXPECT_EQ(w.pressed, (std::vector<int>{1, 1})) << "updating again replaces its listener";
}

TEST(UiSelectionWindowTest, RebuildingStartsFromAFreshFirstRow) {
    WindowWorld w(5);
    // Rebuilds without a clear beforehand. The old rows are still attached at this moment, so the
    // filling of rows has to start over and not continue in the last old one.
    w.window->InitOptionBoxes();
    EXPECT_EQ(w.Rows(), (std::vector<std::size_t>{1, 2, 2}));
    w.h.Frame();
    EXPECT_EQ(w.holder->ChildCount(), 3u) << "the emptied rows are gone";
    EXPECT_EQ(w.window->optionBoxList.size(), 5u);
    // The list must hold the new boxes alone; an entry left from the first build would be dead
    // after the frame.
    for (const auto& box : w.window->optionBoxList) EXPECT_TRUE(box.IsAlive());
    w.window->ClearOptionBoxes();
    w.h.Frame();
    EXPECT_EQ(w.holder->ChildCount(), 0u);
    EXPECT_TRUE(w.window->optionBoxList.empty());
}

}  // namespace
