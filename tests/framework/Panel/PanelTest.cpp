/*
 * Follows pages and layers through their statuses by comparing complete traces, so the order
 * across panels is checked as well as the final state. A page is opened through its canvas or a
 * panel, and its layers load, open and close along with it. Without animators a change runs to its
 * end within the call; with them it takes several frames, and the tests look at the trace before
 * and after. TakeTrace empties the trace, so each comparison covers only what happened since the
 * last one.
 */
#include <fmt/format.h>

#include "tests/Support/AllocationCounter.h"
#include "tests/framework/Panel/PanelFixture.h"

namespace Corvand::Panel {
namespace {

using PanelTest = PanelFixture;

const std::string OwnsLayer = "TracedPage: { DefinedLinks: [{ LinkedName: L, IsLoadedByOwner: true }] }";
// With IsInstanced the page gets a copy of the layer named after both, such as L-of-A, and the
// stored layer stays where it is.
const std::string OwnsCopy =
    "TracedPage: { DefinedLinks: [{ LinkedName: L, IsLoadedByOwner: true, IsInstanced: true }] }";

TEST_F(PanelTest, PagesWithoutAnimatorsChangeWithinOneCall) {
    // Page names are found without regard to case, so "a" opens A.
    Load("{ name: A, TracedPage: ~ }, { name: B, TracedPage: ~ }").OpenPage("a");
    // The final status is entered once by each dispatch that was under way.
    EXPECT_EQ(TakeTrace(),
              "A:Loading A:LoadingReady A:WaitingBeforeOpening A:Opening A:OpeningReady "
              "A:Active A:Active A:Active A:Active A:Active A:Active");

    // B is loaded and ready to open before A starts to close, and A becomes inactive only once B
    // is active.
    Page("B").OpenPanel(false);
    EXPECT_EQ(TakeTrace(),
              "A:WaitingBeforeClosing B:Loading B:LoadingReady B:WaitingBeforeOpening A:Closing A:ClosingReady "
              "B:Opening B:OpeningReady B:Active B:Active B:Active A:Inactive A:Inactive A:Inactive "
              "B:Active B:Active B:Active");
    EXPECT_FALSE(ObjectAt("UI/A").IsActive());
    EXPECT_TRUE(ObjectAt("UI/B").IsActive());

    // Opening the page that is already active enters no status at all.
    Page("B").OpenPanel(false);
    EXPECT_EQ(TakeTrace(), "");
}

TEST_F(PanelTest, APageWaitsForTheAnimationsOfItsOwnLayersAndOfThePageBeforeIt) {
    Load(fmt::format("{{ name: A, {} }}, {{ name: B, TracedPage: ~, {} }}, {{ name: C, TracedPage: ~ }}", OwnsLayer,
                     Animated),
         fmt::format("{{ name: L, TracedLayer: ~, {} }}", Animated))
        .OpenPage("A");
    // A is ready only after its layer is, and it stays in Opening, without an animation of its
    // own, until the animation of L has ended.
    EXPECT_EQ(TakeTrace(),
              "A:Loading L:Loading L:LoadingReady L:LoadingReady A:LoadingReady A:WaitingBeforeOpening "
              "A:Opening L:Opening A:Opening A:Opening A:Opening");

    Canvas().OpenPage("C");
    // The animation lasts 0.25 / 0.0625 = 4 frames, and the changes of status around it bring the
    // end to the sixth step.
    Step(5);
    EXPECT_EQ(TakeTrace(), "") << "a request is dropped while another page opens";
    Step();
    EXPECT_EQ(TakeTrace(), "L:OpeningReady L:OpeningReady A:OpeningReady L:Active L:Active A:Active A:Active A:Active");

    Canvas().OpenPage("B");
    // B is loaded at once but is held in WaitingBeforeOpening, with its object inactive, while L
    // still plays its closing animation.
    EXPECT_EQ(TakeTrace(),
              "A:WaitingBeforeClosing L:WaitingBeforeClosing B:Loading B:LoadingReady B:WaitingBeforeOpening "
              "A:Closing L:Closing B:WaitingBeforeOpening B:WaitingBeforeOpening");
    Step(5);
    EXPECT_EQ(TakeTrace(), "");
    EXPECT_FALSE(ObjectAt("UI/B").IsActive());
    Step();
    // A hears that L has closed before L enters ClosingReady. A follows only when its layer is
    // done, and this in turn lets B open.
    EXPECT_EQ(TakeTrace(),
              "A:closed-L L:ClosingReady L:ClosingReady A:ClosingReady B:Opening L:Inactive L:Inactive "
              "A:Inactive A:Inactive A:Inactive");
    Step(5);
    EXPECT_EQ(Canvas().ActivePage(), &Page("B"));
}

TEST_F(PanelTest, SubPanelsThatCanMoveAtOnceGoBeforeThoseThatWait) {
    // C has an animator, which leaves A waiting long enough to put its two layers into different
    // states.
    Load(fmt::format("{{ name: C, PagePanel: ~, {} }}, {{ name: A, TracedPage: {{ DefinedLinks: [L1, L2] }} }}",
                     Animated),
         "{ name: L1, TracedLayer: ~ }, { name: L2, TracedLayer: ~ }", "FirstPage: C");
    Step(6);
    Canvas().OpenPage("A");
    // With true the panel waits for its parent, so L1 asks to open and waits. L2 is merely loaded
    // and therefore can move at once when A opens, which puts it ahead of L1 despite the order of
    // the links.
    Page("A").DefinedLinks[0].OpenPanel(true);
    Page("A").DefinedLinks[1].LoadPanel();
    ASSERT_TRUE(Page("A").IsWaitingBeforeOpening());
    TakeTrace();

    Step(6);
    EXPECT_EQ(TakeTrace(),
              "A:Opening L2:Opening L2:OpeningReady L2:OpeningReady L1:Opening L1:OpeningReady L1:OpeningReady "
              "A:OpeningReady L1:Active L1:Active L2:Active L2:Active A:Active A:Active A:Active");

    // L1 now waits for A to close. When A does, L2 again goes first because it has nothing to wait
    // for.
    Page("A").DefinedLinks[0].ClosePanel(true);
    EXPECT_EQ(TakeTrace(), "L1:WaitingBeforeClosing");
    Page("A").ClosePanel(false);
    EXPECT_EQ(TakeTrace(),
              "A:Closing L2:Closing A:closed-L2 L2:ClosingReady L2:ClosingReady "
              "L1:Closing A:closed-L1 L1:ClosingReady L1:ClosingReady A:ClosingReady "
              "L1:Inactive L1:Inactive L2:Inactive L2:Inactive A:Inactive A:Inactive A:Inactive");
}

/// Gives itself up as soon as a sub-panel of it has closed.
class QuittingLayer : public Traced<LayerPanel> {
public:
    void OnEvent(Panel* sender, const Panel::Event* e) override {
        // The event is noted first, since RemovePanel adds its own words to the trace before it
        // returns.
        Traced::OnEvent(sender, e);
        if (e == &cEventClosed) RemovePanel();
    }
};

TEST_F(PanelTest, AClosingPanelGoesOnToClosingReadyWhateverHappenedMeanwhile) {
    Scene().Components().Add<QuittingLayer>();
    Load("{ name: A, PagePanel: { DefinedLinks: [{ LinkedName: L, IsLoadedByOwner: true }] } }",
         "{ name: L, QuittingLayer: { DefinedLinks: [{ LinkedName: M, IsLoadedByOwner: true }] } },"
         "{ name: M, TracedLayer: ~ }",
         "FirstPage: A");
    TakeTrace();

    // M's closing is reported while it is still Closing, and L gives both up; each closing then ends all the same.
    Page("A").DefinedLinks[0].ClosePanel(false);
    // The removal runs inside M's report and takes both panels to Inactive. After that the
    // interrupted closings resume, M's before L's, and pass through ClosingReady to Inactive once
    // more. Code that handles these statuses has to bear being entered twice.
    EXPECT_EQ(TakeTrace(),
              "L:Closing M:Closing L:closed-M L:Removing M:Removing M:Inactive M:Inactive L:Inactive L:Inactive "
              "M:ClosingReady M:Inactive M:Inactive M:Inactive L:ClosingReady L:Inactive L:Inactive L:Inactive");
    EXPECT_EQ(ComponentAt<Panel>("UI/Store/L").Status(), Panel::Inactive);
    EXPECT_EQ(ComponentAt<Panel>("UI/Store/M").Status(), Panel::Inactive);
}

TEST_F(PanelTest, InstancedLayersAreRemovedWithTheirPageAndDestroyedInTheNextFrame) {
    Load(fmt::format("{{ name: A, {} }}, {{ name: B, PagePanel: ~ }}", OwnsCopy),
         "{ name: L, TracedLayer: { IsRemovingAfterInactivated: true, DefinedLinks: ["
         "    { LinkedName: M, IsLoadedByOwner: true, IsInstanced: true }] } },"
         "{ name: M, LayerPanel: { IsRemovingAfterInactivated: true } }");
    // The count is taken before a page has been opened, so it includes the stored layers but no
    // copies.
    const std::size_t objectCount = Scene().ObjectCount();

    // The second round shows that the links make new copies after the first ones are gone.
    for (int round = 0; round < 2; ++round) {
        Canvas().OpenPage("A");
        // A handle and not a reference, because the object is destroyed during the test and the
        // handle then tests as false.
        const Engine::Handle<Panel> inner = &ComponentAt<Panel>("UI/A/L-of-A/M-of-L-of-A");
        EXPECT_TRUE(inner->IsActive());
        EXPECT_EQ(inner->Page(), &Page("A"));
        EXPECT_EQ(&Canvas().GetPanelByName("@m-of-l-of-a"), inner.Get());
        TakeTrace();

        Canvas().OpenPage("B");
        // M is not traced, so it shows up only through the closed event that its copy sends to
        // L-of-A.
        EXPECT_EQ(TakeTrace(),
                  "A:WaitingBeforeClosing L-of-A:WaitingBeforeClosing A:Closing L-of-A:Closing "
                  "L-of-A:closed-M-of-L-of-A A:closed-L-of-A L-of-A:ClosingReady L-of-A:ClosingReady A:ClosingReady "
                  "L-of-A:Inactive L-of-A:Removing L-of-A:Destroying L-of-A:Destroying L-of-A:Destroying "
                  "A:Inactive A:Inactive A:Inactive");
        // The status changes at once, but the object lives until the next step, so code still
        // running on the panel does not lose it midway.
        EXPECT_EQ(inner->Status(), Panel::Destroying);
        Step();
        EXPECT_FALSE(inner);
        EXPECT_EQ(Scene().ObjectCount(), objectCount);
    }
    EXPECT_THAT(Warnings, testing::IsEmpty());
}

TEST_F(PanelTest, AStoredLayerGoesBackToTheStoreAndOnToItsNextOwner) {
    Load("{ name: A, PagePanel: { DefinedLinks: [L] } }, { name: B, PagePanel: { DefinedLinks: [L] } }",
         "{ name: L, TracedLayer: { IsRemovingAfterInactivated: true } }")
        .OpenPage("A");
    PanelLink& link = Page("A").DefinedLinks[0];
    link.OpenPanel(false);
    // The reference stays valid to the end of the test because a stored layer is moved between its
    // owners and not destroyed.
    Panel& layer = ComponentAt<Panel>("UI/A/L");
    TakeTrace();

    link.ClosePanel(false);
    EXPECT_EQ(TakeTrace(),
              "L:Closing L:ClosingReady L:Inactive L:Removing L:Inactive L:Inactive L:Inactive L:Inactive");
    EXPECT_EQ(layer.GetObject().Path(), "UI/Store/L");
    // Once the layer is back in the store, the old link lets go of it, which leaves it free for B.
    EXPECT_FALSE(link.IsLinkedPanel());

    Canvas().OpenPage("B");
    // B finished opening before this request, so the opening that L waits for does not come, and
    // the layer is still waiting after three frames.
    Page("B").DefinedLinks[0].OpenPanel(true);
    Step(3);
    EXPECT_EQ(layer.ParentPanel(), &Page("B"));
    EXPECT_TRUE(layer.IsWaitingBeforeOpening()) << "its parent has opened already";
}

TEST_F(PanelTest, ALoadedPageGivesWayToOneThatOpens) {
    Load(fmt::format("{{ name: A, {} }}, {{ name: B, PagePanel: ~ }}", OwnsLayer), "{ name: L, LayerPanel: ~ }");
    // Loading alone prepares the page and its layer but does not activate the page. When B opens,
    // both go back to Inactive, though they were never open.
    Page("A").LoadPanel();
    EXPECT_EQ(ComponentAt<Panel>("UI/A/L").Status(), Panel::LoadingReady);
    EXPECT_FALSE(ObjectAt("UI/A").IsActive());

    Canvas().OpenPage("B");
    EXPECT_EQ(Page("A").Status(), Panel::Inactive);
    EXPECT_EQ(ComponentAt<Panel>("UI/A/L").Status(), Panel::Inactive);
}

TEST_F(PanelTest, ADestroyedPageIsSkipped) {
    Load(
        "{ name: A, PagePanel: { IsRemovingAfterInactivated: true, IsDestroyingAfterRemoved: true } },"
        "{ name: B, PagePanel: ~ }, { name: C, PagePanel: ~ }",
        "", "FirstPage: A");
    Canvas().OpenPage("B");
    Step(2);
    EXPECT_FALSE(Canvas().IsPageByName("A"));
    // The list of pages keeps the place of the destroyed page as an empty handle, so a loop over
    // the pages has to test each handle before using it.
    EXPECT_FALSE(Canvas().Pages()[0]);

    Canvas().OpenPage("C");
    Step();
    EXPECT_EQ(Canvas().ActivePage(), &Page("C"));
}

TEST_F(PanelTest, AnActivePageStepsWithoutAllocating) {
    // The long names do not fit the buffer inside a usual std::string, so copying one in a frame
    // would show up as an allocation.
    Load(
        "{ name: A page with a long name, PagePanel: { DefinedLinks: ["
        "    { LinkedName: A layer with a long name, IsLoadedByOwner: true, IsInstanced: true }] } }",
        fmt::format("{{ name: A layer with a long name, LayerPanel: ~, {} }}", Animated),
        "FirstPage: A page with a long name");
    // The layer's animation takes 4 frames, so after 10 the opening is over and only the steady
    // state is measured.
    Step(10);
    const PanelLink& link = Canvas().ActivePage()->DefinedLinks[0];

    const Testing::AllocationCounter allocations;
    Step(10);
    // The question is asked while allocations are still being counted, so IsActive is held to the
    // same rule. Its result is checked only after the count.
    const bool isActive = link.IsActive();
    EXPECT_EQ(allocations.Count(), 0);
    EXPECT_TRUE(isActive);
}

TEST_F(PanelTest, DescribesItselfAndLogsWhatItEnters) {
    Load(fmt::format("{{ name: A, PagePanel: {{ xLog: true }} }}, {{ name: B, PagePanel: ~, {} }}", Animated));
    Step(4);
    Canvas().OpenPage("A");
    // Four steps of 0.0625 s make the .250 at the start of the line. Loading is the first status
    // that A enters, so it is the first line logged.
    EXPECT_EQ(
        Lines.at(0),
        "LOG:.250: Panel:PagePanel:@a, status:Loading, anim:disabled, hy:$ROOT$/UI/A: ProcessStatus: status:Loading");
    EXPECT_EQ(Page("A").ToString(), "ACTIVE PagePanel:@a, status:Active, anim:disabled, hy:$ROOT$/UI/A");

    Canvas().OpenPage("B");
    Step(2);
    // B is in the middle of its opening animation and does not yet carry the ACTIVE mark that A
    // has once it is open.
    EXPECT_EQ(Page("B").ToString(), "PagePanel:@b, status:Opening, anim:Opening|L:True|T:1, hy:$ROOT$/UI/B");
}

}  // namespace
}  // namespace Corvand::Panel
