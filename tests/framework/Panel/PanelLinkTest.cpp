/*
 * Checks what a PanelLink does between its owner and the panel it names: where the panel comes
 * from, whose child it becomes, which parameters it is given and which uses are refused. A link
 * resolves to a panel only once that panel has been loaded or opened through it, so the tests open
 * the outer panels before they reach for the links inside.
 */
#include "tests/framework/Panel/PanelFixture.h"

namespace Corvand::Panel {
namespace {

using PanelLinkTest = PanelFixture;

TEST_F(PanelLinkTest, BuildsTemplatesAndCopiesOnceAndWhereItIsTold) {
    Scene().Assets().AddFile("Templates/Note.yaml", "{ name: Note, LayerPanel: ~ }");
    Load("{ name: Menu, PagePanel: { DefinedLinks: [Outer, Nowhere, Other] } }, { name: Other, PagePanel: ~ }",
         "{ name: Outer, LayerPanel: { DefinedLinks: [Note, { LinkedName: Tip, IsInstanced: true, Placement: Page }] } "
         "},"
         "{ name: Tip, LayerPanel: ~ }",
         "FirstPage: Menu");
    std::vector<PanelLink>& links = Page("Menu").DefinedLinks;
    links[0].OpenPanel(false);
    // LinkedPanel throws while nothing is loaded, so Outer has to be open before its own links can
    // be taken.
    PanelLink& note = links[0].LinkedPanel().DefinedLinks[0];
    PanelLink& tip = links[0].LinkedPanel().DefinedLinks[1];

    // Before loading, the link already knows that its target exists and reports it as inactive.
    // Only asking for the panel itself is an error.
    EXPECT_TRUE(note.IsDefined());
    EXPECT_TRUE(note.IsInactive());
    EXPECT_FALSE(note.IsClosing());
    EXPECT_THAT([&] { note.LinkedPanel(); }, ThrowsText("under the current panel:@note, panel:LayerPanel:@outer"));
    note.LoadPanel();
    EXPECT_TRUE(note.IsLoading());
    // Note exists only as a template file, so there is no store to return it to, and it is marked
    // to be destroyed on removal.
    EXPECT_TRUE(ComponentAt<Panel>("UI/Menu/Outer/Note").IsDestroyingAfterRemoved);

    tip.OpenPanel(false);
    const std::size_t objectCount = Scene().ObjectCount();
    // The link keeps its copy, so opening it again creates no objects.
    tip.OpenPanel(false);
    EXPECT_EQ(Scene().ObjectCount(), objectCount);
    // The placement puts the copy under the page, while its name still tells which panel owns the
    // link.
    EXPECT_EQ(tip.GetLinkedPanel<LayerPanel>(), &ComponentAt<LayerPanel>("UI/Menu/Tip-of-Outer"));
    EXPECT_EQ(tip.GetLinkedPanel<PagePanel>(), nullptr);
    EXPECT_EQ(tip.ToString(), "PanelLink to:[ins]@tip-of-outer of owner:@outer");

    EXPECT_FALSE(links[1].IsDefined());
    // Opening a link whose name matches nothing has no effect, whereas a link that names a page
    // makes that page the active one.
    links[1].OpenPanel(false);
    links[2].OpenPanel(false);
    EXPECT_EQ(Canvas().ActivePage(), &Page("Other"));
}

TEST_F(PanelLinkTest, HasExactlyOneOwner) {
    Load("{ name: A, PagePanel: ~ }, { name: B, PagePanel: ~ }");
    // This link was never registered, so it has no owner through which it could find its panel.
    PanelLink loose;
    loose.LinkedName = "B";
    EXPECT_THAT(
        [&] { loose.IsActive(); },
        ThrowsText("PanelLink::IsLinkedPanel: Wrong panel link, it has now owner panel! PanelLink to:B [no owner]"));
    EXPECT_THAT([&] { loose.OpenPanel(false); }, ThrowsText("PanelLink::OpenPanel: Invalid owner! "));

    PanelLink& owned = Page("A").TransitionLayer;
    // Registering again with the same owner is allowed, and only a different owner is refused.
    owned.Register(&Page("A"));
    EXPECT_THAT([&] { owned.Register(&Page("B")); },
                ThrowsText("Panel::RegisterLink(): This link is already registered:"));
}

TEST_F(PanelLinkTest, ParametersAreReadAsTypedValues) {
    // Names are compared without case and outer spaces, so " count" is the same parameter as
    // Count, and its later value 12 wins.
    Load(
        "{ name: A, PagePanel: { TransitionLayer: { Parameters: [{ Name: Count, ValueText: 7 },"
        " { Name: ' count', ValueText: 12 }, { Name: Word, ValueText: many }, { Name: Who, ValueObject: . }] } } }");
    PagePanel& page = Page("A");
    page.SetLinkParameters(&page.TransitionLayer);

    int count = -1;
    page.LoadParameter("Missing", count);
    // "many" is no int, so the variable keeps its value, just as it does for a missing parameter.
    page.LoadParameter("Word", count);
    EXPECT_EQ(count, -1);
    page.LoadParameter("COUNT", count);
    EXPECT_EQ(count, 12);
    // Loading has also left the typed value in the parameter, so it can be read from there as an
    // int.
    EXPECT_EQ(std::any_cast<int>(page.GetLinkParameter("Count")->ValueObject), 12);

    Engine::Handle<Engine::SceneObject> who;
    page.LoadParameter("Who", who);
    EXPECT_EQ(who.Get(), &page.GetObject());
}

TEST_F(PanelLinkTest, APanelCannotBecomeItsOwnDescendant) {
    Load("{ name: Menu, PagePanel: { DefinedLinks: [Outer] } }",
         "{ name: Outer, LayerPanel: { DefinedLinks: [{ LinkedName: Inner, Placement: Page }] } },"
         "{ name: Inner, LayerPanel: { DefinedLinks: [{ LinkedName: Outer, Placement: Page }] } }",
         "FirstPage: Menu");
    Page("Menu").DefinedLinks[0].OpenPanel(false);
    Panel& outer = Canvas().GetPanelByName("Outer");
    Panel& inner = Canvas().GetPanelByName("Inner");
    outer.DefinedLinks[0].OpenPanel(false);

    ASSERT_FALSE(inner.AddSubPanel(&inner));
    // Outer has opened Inner, so this link leads back to an ancestor. Outer has to stay with Menu,
    // or the two panels would contain each other.
    inner.DefinedLinks[0].OpenPanel(false);
    Step();
    EXPECT_EQ(outer.ParentPanel(), &Page("Menu"));
    EXPECT_TRUE(inner.IsActive());
}

TEST_F(PanelLinkTest, ALayerThatLoadsACopyOfItselfIsAnError) {
    Load("{ name: Menu, PagePanel: { DefinedLinks: [{ LinkedName: Echo, IsInstanced: true }] } }",
         "{ name: Echo, LayerPanel: { DefinedLinks: [{ LinkedName: Echo, IsInstanced: true, IsLoadedByOwner: true }] } "
         "}");
    // Each copy of Echo loads a further copy while it is loading itself, so only the limit on
    // nesting ends this.
    EXPECT_THAT([&] { Page("Menu").DefinedLinks[0].LoadPanel(); }, ThrowsText("nested more than"));
}

}  // namespace
}  // namespace Corvand::Panel
