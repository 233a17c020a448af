/*
 * Checks how object names are split into a plain name and commands, and how an ImportedRoot turns
 * a tree of sprites into a flat list of layers. The name tests need no scene. The others load one
 * tree in the fixture, where the layers are converted on start, and then look at the order of
 * children, the world positions, the materials and the commands that were read.
 */
#include "engine/Rendering/SpriteRenderer.h"
#include "framework/Visuals/Imported/ImportedRoot.h"
#include "framework/Visuals/Imported/ImportedSprite.h"
#include "tests/framework/Visuals/CameraSceneTest.h"

using namespace Corvand::Visuals;
using testing::ElementsAre;
using Testing::IsNear;

namespace {

/// "Bush|tint=red|f"
std::string Parsed(std::string_view name) {
    const NameCommands parsed = ParseNameCommands(name);
    std::string text = parsed.SimpleName;
    for (const ImportedCommand& command : parsed.Commands) {
        // A command without data is written without "=", so that missing data and empty data look
        // different.
        text += "|" + command.Type + (command.Data ? "=" + *command.Data : "");
    }
    return text;
}

TEST(NameCommandsTest, SplitsNames) {
    // A part like b in "A-b-z3" belongs to the name as long as no command has begun; after one,
    // plain2 becomes the command plain with the data 2. A type that is repeated keeps its first
    // place and takes the last data, so "Tree-z5-xf-z7" gives z=7 before f, and a later "-z" even
    // removes the data.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"Tree-top", "Tree-top"},
        {"Tree-z5", "Tree|z=5"},
        {"Tree-z-5", "Tree|z=-5"},
        {"Rock-z", "Rock|z"},
        {"Rock-z-", "Rock|z"},
        {"Cloud-xf", "Cloud|f"},
        {"Cloud-xf-z1.5-xg", "Cloud|f|z=1.5|g"},
        {"Bush-xtint-red-z2", "Bush|tint=red|z=2"},
        {"A-b-z3", "A-b|z=3"},
        {"-z5-z6", "-z5-z6"},
        {"-z5-xf", "-z5|f"},
        {"Tree-z5-xf-z7", "Tree|z=7|f"},
        {"Tree-z5-z", "Tree|z"},
        {"A-x", "A"},
        {"A-xxl", "A|xl"},
        {"A-x12-xb3", "A|b=3"},
        {"A-z1-plain2", "A|z=1|plain=2"},
        {"A-xt--5-z", "A|t=-5|z"},
        {"A-xt-zebra", "A|t|zebra"},
        {"Fő-xszín-kék", "Fő|szín=kék"},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(Parsed(name), expected) << name;
}

TEST(NameCommandsTest, DataThatIsNoNumberReadsAsZero) {
    const struct {
        std::optional<std::string> Data;
        float Float;
        // The whole text must be a number of the wanted kind: "1.5" is no int and "5px" is
        // neither. 9999999999 does not fit an int and reads as 0 there, but is fine as a float.
        int Int;
    } cases[] = {{"-5", -5, -5}, {"1.5", 1.5f, 0}, {"5px", 0, 0}, {"9999999999", 1e10f, 0}, {std::nullopt, 0, 0}};
    for (const auto& each : cases) {
        const ImportedCommand command{"z", each.Data};
        EXPECT_EQ(command.FloatData(), each.Float);
        EXPECT_EQ(command.IntData(), each.Int);
    }
}

class ImportedLayersTest : public Testing::CameraSceneTest {
protected:
    ImportedLayersTest() {
        Start(R"(
  - name: Root
    position: [100, 0]
    ImportedRoot: { DefaultMaterial: Additive }
    children:
      - name: G-z3
        position: [1, 2]
        scale: 2
        children:
          - { name: L1-z5, position: [1, 0], SpriteRenderer: { Color: [1, 0, 0, 0.5] } }
          - { name: H, position: [0, 1], children: [{ name: L2, SpriteRenderer: {} }] }
      - { name: Hidden-xf, active: false, SpriteRenderer: {} }
      - { name: Done, SpriteRenderer: {}, ImportedSprite: {} })");
    }

    ImportedRoot& Root() { return ComponentAt<ImportedRoot>("Root"); }

    std::vector<std::string> ChildrenOf(std::string_view path) {
        std::vector<std::string> names;
        for (const auto& child : ObjectAt(path).GetTransform().Children()) names.push_back(child.GetObject().Name());
        return names;
    }
};

TEST_F(ImportedLayersTest, LayersMoveUnderTheRootLookingTheSameAndGroupsAreParked) {
    // Objects that were direct children stay in front, followed by the parking object and then the
    // layers in tree order.
    EXPECT_THAT(ChildrenOf("Root"), ElementsAre("Hidden-xf", "Done", "_junk", "L1-z5", "L2"));
    // The inner group is parked before the outer one and is no longer its child.
    EXPECT_THAT(ChildrenOf("Root/_junk"), ElementsAre("H", "G-z3"));
    EXPECT_FALSE(ObjectAt("Root/_junk").IsActiveSelf());

    auto& first = ComponentAt<ImportedSprite>("Root/L1-z5");
    auto& second = ComponentAt<ImportedSprite>("Root/L2");
    // The root is at x = 100, the group adds (1, 2) and doubles the layer's own offset of 1, which
    // gives 103.
    EXPECT_THAT(first.GetTransform().Position(), IsNear(103, 2, 0));
    // Mapping a point one unit to the right checks the scale too: the origin is at (101, 4) and
    // the doubled unit adds 2.
    EXPECT_THAT(second.GetTransform().PointToWorld({1, 0, 0}), IsNear(103, 4, 0));
    EXPECT_EQ(first.SpriteRenderer()->Color, (Engine::Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(first.Material(), Root().DefaultMaterial);
    // Done already had its ImportedSprite before the start and is given the default material all
    // the same.
    EXPECT_EQ(ComponentAt<ImportedSprite>("Root/Done").Material(), Root().DefaultMaterial);
}

TEST_F(ImportedLayersTest, CommandsAreReadOnceFromLayersGroupsAndInactiveObjects) {
    const auto& first = ComponentAt<ImportedSprite>("Root/L1-z5");
    const auto& second = ComponentAt<ImportedSprite>("Root/L2");
    EXPECT_EQ(first.SimpleName(), "L1");
    EXPECT_EQ(second.SimpleName(), "L2");
    // No commands in the name means no commands component, so callers have to expect null.
    EXPECT_EQ(second.Commands(), nullptr);
    EXPECT_EQ(ComponentAt<ImportedCommands>("Root/_junk/G-z3").GetCommand(ImportedCommands::Type_Z)->IntData(), 3);
    EXPECT_TRUE(ComponentAt<ImportedCommands>("Root/Hidden-xf").IsCommand(ImportedCommands::Type_FixZ));

    ImportedCommands& commands = *first.Commands();
    commands.AddCommand("f");
    // The new data replaces the 5 at its old place, so z stays before f.
    commands.AddCommand("z", "6");
    // The object already has its commands, so the new name is not read and q never appears.
    first.GetObject().SetName("Other-xq");
    EXPECT_EQ(ImportedCommands::ProcessCommands(&first.GetObject()), &commands);
    EXPECT_THAT(commands.Commands(), ElementsAre(ImportedCommand{"z", "6"}, ImportedCommand{"f", {}}));
    EXPECT_EQ(ImportedCommands::ProcessCommands(nullptr), nullptr);
}

TEST_F(ImportedLayersTest, OnlyARebuildTakesInALayerThatWasSwitchedOn) {
    Engine::SceneObject& hidden = ObjectAt("Root/Hidden-xf");
    hidden.SetActive(true);
    Root().CreateImportedSprites();
    // Creating sprites again passes over a layer that was inactive at the start, even though it is
    // active now.
    EXPECT_EQ(hidden.GetComponent<ImportedSprite>(), nullptr);

    const std::vector<std::string> before = ChildrenOf("Root");
    Root().RebuildSprites();
    EXPECT_NE(hidden.GetComponent<ImportedSprite>(), nullptr);
    EXPECT_EQ(ChildrenOf("Root"), before);
}

}  // namespace
