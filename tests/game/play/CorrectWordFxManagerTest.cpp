/*
 * Runs the word banner in simulated time and checks when words appear, how long they stay and when
 * the manager reports the end. The rig builds a world with the manager and, if wanted, a banner,
 * and its handlers store the game time of each started and finished event. A test queues words,
 * runs frames up to a chosen second and compares the recorded times exactly. Started comes once
 * per word, finished once per run, when the queue has emptied.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/play/CorrectWordFxManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "tests/support/Harness.h"

namespace {

// A hidden banner (a canvas group with a label below it) and the manager, which records in game time
// when its two events come.
struct BannerRig {
    explicit BannerRig(bool withBanner = true) {
        Engine::World& world = h.World();
        world.BeginBuild();
        if (withBanner) {
            banner = &world.CreateObject("Word FX");
            group = &banner->AddComponent<UI::CanvasGroup>();
            group->SetAlpha(0.0f);
            label = &world.CreateObject("Text", banner).AddComponent<UI::Label>();
            banner->SetActive(false);
        }
        manager = &world.CreateObject("Word FX Manager").AddComponent<CorrectWordFxManager>();
        manager->wordFX = banner;
        // The handlers capture this and write into the rig's own vectors, so a rig has to stay
        // where it was built and must not be copied or moved.
        manager->onWordFxStarted.AddConfigured([this] { started.push_back(h.World().Ticks()); });
        manager->onWordFxFinished.AddConfigured([this] { finished.push_back(h.World().Ticks()); });
        world.EndBuild();
    }

    static std::int64_t At(double seconds) { return Engine::SecondsToTicks(seconds); }
    // Steps whole frames until the time is reached; a time already past runs none. The expected
    // times in the tests are multiples of the 0.01 s given to the harness, so they fall on a
    // frame.
    void RunTo(double seconds) {
        while (h.World().Ticks() < At(seconds)) h.Frame();
    }
    // Reads through banner and label, which stay null in a rig built without a banner.
    bool Shows(const std::string& text) const { return banner->ActiveSelf() && label->Text() == text; }

    TestSupport::Harness h{0.01};
    Engine::Object* banner = nullptr;
    UI::CanvasGroup* group = nullptr;
    UI::Label* label = nullptr;
    CorrectWordFxManager* manager = nullptr;
    std::vector<std::int64_t> started;
    std::vector<std::int64_t> finished;
};

TEST(CorrectWordFxManagerTest, QueuedWordsShowOneAfterAnother) {
    BannerRig rig;
    rig.manager->AddWordToQueue("KALEM");
    rig.manager->AddWordToQueue("SU");
    rig.manager->AddWordToQueue("İĞNE");
    EXPECT_TRUE(rig.manager->isPlaying);
    // The word on screen stays in the queue until its time is over, so all three still count here,
    // and at 1.0 s, with the second word showing, two are left.
    EXPECT_EQ(rig.manager->wordQueue.size(), 3u);

    rig.RunTo(0.3);  // faded in
    EXPECT_TRUE(rig.Shows("KALEM"));
    EXPECT_FLOAT_EQ(rig.group->Alpha(), 1.0f);
    // The word lasts 0.9 s in all, so after the fade in and the stay 0.1 s remains for fading out;
    // at this moment that has not begun to lower the alpha.
    rig.RunTo(0.8);  // the 0.5 s stay is over
    EXPECT_FLOAT_EQ(rig.group->Alpha(), 1.0f);
    rig.RunTo(1.0);
    EXPECT_TRUE(rig.Shows("SU"));
    EXPECT_EQ(rig.manager->wordQueue.size(), 2u);
    rig.RunTo(2.0);
    EXPECT_TRUE(rig.Shows("İĞNE"));
    rig.RunTo(2.6);

    // 0.65 s plus 0.05 s per character: 0.9, 0.75 and 0.85 s.
    EXPECT_EQ(rig.started, (std::vector<std::int64_t>{0, BannerRig::At(0.9), BannerRig::At(1.65)}));
    // One entry for three words: 0.9 + 0.75 + 0.85 = 2.5 s.
    EXPECT_EQ(rig.finished, (std::vector<std::int64_t>{BannerRig::At(2.5)}));
    EXPECT_FALSE(rig.banner->ActiveSelf());
    EXPECT_FLOAT_EQ(rig.group->Alpha(), 0.0f);
    EXPECT_FALSE(rig.manager->isPlaying);
    EXPECT_TRUE(rig.manager->wordQueue.empty());
}

TEST(CorrectWordFxManagerTest, AWordAddedDuringAnotherStartsAfterItsFadeOut) {
    BannerRig rig;
    rig.manager->AddWordToQueue("KALEM");
    EXPECT_TRUE(rig.Shows("KALEM"));  // at once, fading in from 0
    rig.RunTo(0.5);
    rig.manager->AddWordToQueue("SU");
    EXPECT_TRUE(rig.Shows("KALEM"));
    EXPECT_EQ(rig.started.size(), 1u);
    rig.RunTo(2.0);
    EXPECT_EQ(rig.started, (std::vector<std::int64_t>{0, BannerRig::At(0.9)}));
    // The late word neither cuts the first one short nor leaves a gap: it starts at 0.9 s and ends
    // 0.75 s later.
    EXPECT_EQ(rig.finished, (std::vector<std::int64_t>{BannerRig::At(1.65)}));

    // Idle again: the next word starts a new run with its own end.
    rig.manager->AddWordToQueue("ÇAY");
    rig.RunTo(3.0);
    // Three characters take 0.65 + 0.15 = 0.8 s, so a run begun at 2.0 s ends at 2.8 s.
    EXPECT_EQ(rig.started.back(), BannerRig::At(2.0));
    EXPECT_EQ(rig.finished, (std::vector<std::int64_t>{BannerRig::At(1.65), BannerRig::At(2.8)}));
}

TEST(CorrectWordFxManagerTest, TheTimeOnScreenCountsCharactersNotBytes) {
    struct Case {
        const char* word;
        double seconds;
    };
    // The six letters of the last word take two bytes each in UTF-8; counting bytes would give
    // 1.25 s instead of 0.95 s. An empty word still takes the base time.
    const Case cases[] = {{"", 0.65}, {"A", 0.7}, {"KALEM", 0.9}, {"ÇĞİŞÖÜ", 0.95}};
    for (const Case& c : cases) {
        BannerRig rig;
        rig.manager->AddWordToQueue(c.word);
        // Checking one step before the end and then at the end pins the hiding of the banner to a
        // single frame.
        rig.RunTo(c.seconds - 0.01);
        EXPECT_TRUE(rig.banner->ActiveSelf()) << c.word;
        rig.RunTo(c.seconds);
        EXPECT_FALSE(rig.banner->ActiveSelf()) << c.word;
        EXPECT_EQ(rig.finished, (std::vector<std::int64_t>{BannerRig::At(c.seconds)})) << c.word;
    }
}

TEST(CorrectWordFxManagerTest, WithoutABannerTheWordsStillTakeTheirTime) {
    BannerRig rig(false);
    rig.manager->AddWordToQueue("SU");
    EXPECT_TRUE(rig.h.Log().Contains("CorrectWordFxManager: wordFX needs a label and a canvas group."));
    rig.RunTo(1.0);
    // The end still comes after 0.65 + 2 x 0.05 s, so code waiting for the finished event is not
    // left hanging when the banner is absent.
    EXPECT_EQ(rig.finished, (std::vector<std::int64_t>{BannerRig::At(0.75)}));
    EXPECT_TRUE(rig.manager->wordQueue.empty());
}

TEST(CorrectWordFxManagerTest, AManagerDestroyedMidWordEndsItsAnimationQuietly) {
    BannerRig rig;
    rig.manager->AddWordToQueue("KALEM");
    rig.manager->AddWordToQueue("SU");
    rig.RunTo(0.5);
    // From here on the test reads only the rig's vectors, not the destroyed manager. The second
    // word would have started at 0.9 s, so running to 2.0 s shows that neither its start nor any
    // end is reported.
    rig.h.World().Destroy(rig.manager->GetObject());
    rig.RunTo(2.0);
    EXPECT_EQ(rig.started.size(), 1u);
    EXPECT_TRUE(rig.finished.empty());
}

}  // namespace
