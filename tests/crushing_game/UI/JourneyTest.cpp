/*
 * Walks through the game's screens from consent to level, result, menu and selector, and checks
 * where each button leads. The tests steer by page names and page actions, and compare what is
 * shown with the stored preferences and the reported progress. Several change a preference or a
 * page's links midway, so the order of their steps matters.
 */
#include "crushing_game/UI/ConsentPage/TavConsentLayer.h"
#include "crushing_game/UI/ConsentPage/TavConsentPage.h"
#include "crushing_game/UI/LevelPage/TavLevelLayer.h"
#include "crushing_game/UI/LevelSelectorPage/TavLevelSelectorLayer.h"
#include "crushing_game/UI/LevelSelectorPage/TavLevelSelectorPage.h"
#include "tests/crushing_game/ShippedLevels.h"
#include "tests/crushing_game/UI/GameFixture.h"

namespace Tav {
namespace {

using testing::Contains;
using testing::ElementsAre;
using JourneyTest = GameFixture;

TEST_F(JourneyTest, FromTheFirstStartThroughEveryScreenToARestart) {
    // The title stays for three seconds, and nobody gets past the consent page without confirming the age.
    Launch();
    RunFor(3);
    EXPECT_EQ(Canvas().ActivePage()->GetObject().Name(), "Loading");
    AwaitPage("Consent");
    Press("Play");
    EXPECT_TRUE(Canvas().GetPageByName("Consent").IsActive());
    // Analytics and age are agreed to and adverts are not. The restart at the end expects exactly
    // these choices to be stored.
    Press("Analytics");
    Press("Age");
    Press("Play");

    // The hand points at the marked block until the first crush.
    AwaitPage("Level1");
    AwaitAction(Actions::FirstTap);
    ASSERT_TRUE(Shown("Hint") && Shown("Cursor"));
    EXPECT_TRUE(Game().ItemGetFirstCrush()->IsFirstToCrush);
    // Compares a widget's pixels with the block's position as the camera projects it, to within
    // one pixel.
    EXPECT_LT(glm::distance(PixelsOf(*Shown("Cursor")).Center(), PixelOf(*Game().ItemGetFirstCrush())), 1);
    CrushBlock();
    RunFor(1);
    EXPECT_FALSE(Shown("Hint") || Shown("Cursor"));
    const int firstScore = Game().Score();
    EXPECT_GT(firstScore, 10);
    EXPECT_EQ(TextOf("Score"), std::to_string(firstScore));

    // A win, with the points for the target and for getting them all.
    CrushAllBlocks();
    AwaitAction(Actions::Ready);
    const std::string score = std::to_string(Game().Score());
    EXPECT_GT(Game().Score(), firstScore + 1100);
    EXPECT_TRUE(Shown("Perfect") && !Shown("Ready") && !Shown("ReplayBig"));
    EXPECT_EQ(TextOf("ReadyScore"), score);

    // The next level waits behind an advertisement, and the tap that closes that presses nothing under it.
    Device().AdvanceClocks(60);
    Press("Next");
    EXPECT_TRUE(Device().Advertising().IsShowing());
    EXPECT_TRUE(ObjectAt("Interface/Advert/Card").IsActive());
    // The page holds at this action while the advertisement shows, yet the next level's name is
    // already stored.
    EXPECT_EQ(Page().Action(), Actions::NextLevelLoadIt);
    EXPECT_EQ(Prefs().NextLevelName(), "Level2");
    Press("Menu");
    AwaitPage("Level2");
    // Play and not FirstTap, because the crush in the first level has ended the hint for this run.
    AwaitAction(Actions::Play);
    EXPECT_FALSE(ObjectAt("Interface/Advert/Card").IsActive());
    EXPECT_FALSE(Shown("Hint"));
    EXPECT_EQ(TextOf("Score"), "0");

    // A loss, and a second try.
    RemoveTargets();
    AwaitAction(Actions::Failed);
    EXPECT_TRUE(Shown("Failed") && !Shown("Next"));
    Press("ReplayBig");
    AwaitAction(Actions::Play);
    EXPECT_FALSE(Shown("Failed"));

    // Through the menu to the selector, where Play needs a choice.
    Press("Menu");
    Press("Levels");
    AwaitPage("LevelSelector");
    // The selector runs no level, so the pointer must be null by now.
    EXPECT_EQ(Game().Level(), nullptr);
    Press("Play");
    EXPECT_TRUE(Canvas().GetPageByName("LevelSelector").IsActive());
    Press("Level1");
    Press("Play");
    AwaitPage("Level1");
    AwaitAction(Actions::Play);

    // The hidden button skips a level at its sixth click; it is too soon for another advertisement.
    for (int click = 0; click < 6; ++click) Press("Skip");
    AwaitPage("Level2");

    // The replay after the loss gives the second "Start user0102". Leaving that try through the
    // menu reports nothing, while the skip of Level1 is reported as "Undefined".
    EXPECT_THAT(Progress(),
                ElementsAre("Start user0101", "Complete user0101 " + score, "Start user0102", "Fail user0102",
                            "Start user0102", "Start user0101", "Undefined user0101", "Start user0102"));

    // Starts again on the same data folder. Level2 must come up without the consent page, as both
    // the choices and the level were saved.
    Launch();
    AwaitPage("Level2");
    const Engine::PreferenceStore& saved = Device().Preferences();
    EXPECT_EQ(saved.GetString("-$Default$NextLevelName"), "Level2");
    EXPECT_EQ(saved.GetInt("-$Default$IsConsentForAnalytics"), 1);
    EXPECT_EQ(saved.GetInt("-$Default$IsConsentForAdvert"), 0);
}

TEST_F(JourneyTest, AStoredNameThatIsNoLevelPageIsIgnored) {
    // On the way through the consent page at the first start, through the loading page later, and back from the
    // selector.
    const auto storeName = [this](const char* name) {
        Device().Preferences().SetString("-$Default$NextLevelName", name);
    };
    Launch();
    AwaitPage("Consent");
    // Stored while the consent page is already open, so the name must be checked when Play leaves
    // that page and not only at the start.
    storeName("Level99");
    Press("Age");
    Press("Play");
    EXPECT_NO_THROW(AwaitPage("Level1"));

    // Besides a level that does not exist, the list has names of real pages that are no levels,
    // and a path out of the folder.
    for (const char* name : {"Level99", "Loading", "LevelSelector", "Menu", "../Main"}) {
        LaunchAt(name);
        // AwaitPage throws when the page does not come. Catching that here names the culprit and
        // lets the other names be tried.
        EXPECT_NO_THROW(AwaitPage("Level1")) << name;
    }

    LaunchAt("Level2");
    AwaitPage("Level2");
    AwaitAction(Actions::FirstTap);
    Press("Menu");
    Press("Levels");
    AwaitPage("LevelSelector");
    // Replaced while the selector is open, so Back has to cope with a name that was good when the
    // page opened.
    storeName("Level99");
    Press("Back");
    EXPECT_NO_THROW(AwaitPage("Level1"));
}

TEST_F(JourneyTest, TheLoadingPageOpenedAgainLeadsStraightBackToTheLevel) {
    LaunchIntoPlay();
    Canvas().OpenPage("Loading");
    // Less than the three seconds the title stays at the first start, so a second title wait would
    // fail the test.
    RunFor(2);
    EXPECT_EQ(Page().GetObject().Name(), "Level1");
    EXPECT_TRUE(Canvas().GetPageByName("Loading").IsInactive());
}

TEST_F(JourneyTest, TheSelectorLeadsBackToTheLevelAndToThePrivacyChoices) {
    LaunchAt("Level2");
    AwaitPage("Level2");
    // Both rounds end on Level2, where the next begins. No block is crushed, so the level comes
    // back in FirstTap each time.
    for (const bool isViaConsent : {false, true}) {
        AwaitAction(Actions::FirstTap);
        Press("Menu");
        Press("Levels");
        AwaitPage("LevelSelector");
        if (isViaConsent) {
            Press("Privacy");
            AwaitPage("Consent");
        }
        Press(isViaConsent ? "Play" : "Back");
        AwaitPage("Level2");
    }
}

TEST_F(JourneyTest, EveryLevelHasAPageInTheLoopAndATileOnTheCardAbovePlay) {
    LaunchIntoPlay();
    const int count = Testing::ShippedLevelCount();
    const auto& selector = ComponentAt<TavLevelSelectorPage>("Interface/LevelSelector");
    ASSERT_EQ(std::ssize(selector.LevelPages), count);
    for (int number = 1; number <= count; ++number) {
        // Pages are stored from index 0 and levels are numbered from 1.
        const TavLevelPage* page = selector.LevelPages[number - 1].GetLinkedPanel<TavLevelPage>();
        ASSERT_TRUE(page) << number;
        EXPECT_EQ(page->LevelIndex, number);
        // The remainder wraps the last level to the first. With 30 levels, 29 leads to 29 + 1 =
        // 30, and 30 leads to 0 + 1 = 1.
        EXPECT_EQ(page->NextLevel.GetLinkedPanel<TavLevelPage>()->LevelIndex, number % count + 1);
        EXPECT_EQ(page->IsNextALoop, number == count);
    }

    Press("Menu");
    Press("Levels");
    AwaitPage("LevelSelector");
    RunFor(1);
    const auto* layer = selector.LevelSelectorLayer.GetLinkedPanel<TavLevelSelectorLayer>();
    const Engine::Rect card = PixelsOf(*Shown("Card"));
    const Engine::Rect play = PixelsOf(*Shown("Play"));
    for (const std::string& name : Testing::ShippedLevelNames()) {
        SCOPED_TRACE(name);
        const Engine::SceneObject* tile = Shown(name);
        ASSERT_TRUE(tile);
        const Engine::Rect pixels = PixelsOf(*tile);
        EXPECT_TRUE(card.Contains(pixels.Min()) && card.Contains(pixels.Max())) << "within the card";
        // Y grows upwards here, so the tile's lower edge has to be above the upper edge of Play.
        EXPECT_GT(pixels.Y, play.YMax());
        Press(name);
        // Takes the number behind the prefix, so "Level12" must select 12.
        EXPECT_EQ(layer->LevelIndex(), std::stoi(name.substr(std::string_view("Level").size())));
    }
}

TEST_F(JourneyTest, ALongRunCountsItsLoopsAndKeepsOneSetOfLayers) {
    LaunchIntoPlay();
    TavLevelPage& second = ComponentAt<TavLevelPage>("Interface/Level2");
    // Shortens the loop to two levels, so that two returns to Level1 fit into four skips.
    second.NextLevel.LinkedName = "Level1";
    second.IsNextALoop = true;
    // Counted with the first level already open, so its page and layers belong to the baseline.
    const std::size_t objectCount = Scene().ObjectCount();

    for (const char* next : {"Level2", "Level1", "Level2", "Level1"}) {
        for (int click = 0; click < 6; ++click) Press("Skip");
        AwaitPage(next);
        AwaitAction(Actions::FirstTap);
    }
    // The run starts in loop 1, and each of the two returns to Level1 adds one. The same 3 leads
    // the level number in "user0301".
    EXPECT_EQ(Prefs().NextLoop(), 3);
    EXPECT_THAT(Progress(), Contains("Start user0301"));
    EXPECT_EQ(ObjectAt("Interface").GetComponentsInTree<TavLevelLayer>(Engine::Search::IncludeInactive).size(), 2u)
        << "the stored one and the open page's";
    // Allows a tenth more in whole numbers: 1000 objects may become 1100. Layers left behind at
    // each skip would pile up beyond that.
    EXPECT_LE(Scene().ObjectCount(), objectCount * 11 / 10) << "blocks break into a varying number of pieces";
}

TEST_F(JourneyTest, TheConsentPageShowsItsInformationOrOpensThePolicy) {
    Launch();
    AwaitPage("Consent");
    // Back must restore the main heading each time, or the next button could not be pressed.
    for (const auto& [button, heading] : {std::pair{"Privacy", "Your privacy"},
                                          {"Services", "Services"},
                                          {"AdvertInfo", "Personalised ads"},
                                          {"AnalyticsInfo", "Play statistics"},
                                          {"AgeInfo", "Your age"}}) {
        Press(button);
        EXPECT_EQ(TextOf("Heading"), heading);
        Press("Back");
        EXPECT_EQ(TextOf("Heading"), "Before you play");
    }

    auto& page = ComponentAt<TavConsentPage>("Interface/Consent");
    // Without an address, Privacy showed a card in the loop above. With one, the same button opens
    // the link and the page stays on its main view.
    page.PrivacyPolicyURL = "https://example.org/privacy";
    Press("Privacy");
    page.ConsentLayer.GetLinkedPanel<TavConsentLayer>()->OnLinkIsClicked("");
    page.ConsentLayer.GetLinkedPanel<TavConsentLayer>()->OnLinkIsClicked("https://example.org/more");
    EXPECT_THAT(Device().OpenedLinks(), ElementsAre("https://example.org/privacy", "https://example.org/more"));
    EXPECT_EQ(page.Action(), TavConsentPage::Actions::ConsentMain);
}

}  // namespace
}  // namespace Tav
