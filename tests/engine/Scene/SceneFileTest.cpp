/*
 * Loads small YAML scenes and checks the live objects, references, templates and errors that come
 * out. An asset, a nested record and a component give the files something to describe, and the
 * fixture registers the component and adds named texts to the scene's assets. A test then loads a
 * scene that draws on those texts. What loads is checked through the live components; what fails
 * comes back as a message through ErrorOf, so wording and line numbers can be compared.
 */
#include <fmt/format.h>

#include "tests/Support/SceneTest.h"
#include "tests/engine/Scene/Probe.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::Probe;

struct Paint : Asset {
    static constexpr std::string_view AssetFolder = "Paints";
    Color Tint;

    static void Describe(Fields<Paint>& fields) { fields.Add("Tint", &Paint::Tint); }
    // ReadValue fills a Paint from the fields named in Describe. Shared ownership lets several
    // lamps hold one asset, which is freed with the last of them.
    static std::shared_ptr<Paint> FromData(const DataNode& data, const FieldReader& reader) {
        return std::make_shared<Paint>(ReadValue<Paint>(data, reader));
    }
};

struct Wire {
    Handle<Transform> End;
    int Gauge = 1;

    static void Describe(Fields<Wire>& fields) {
        fields.Add("End", &Wire::End);
        fields.Add("Gauge", &Wire::Gauge);
    }
};

class Lamp : public Component {
public:
    enum class Modes { Steady, Blinking };
    // The names must stand in the order of the enumerators, since nothing else ties the two lists
    // together. As a friend, the function is found through the type of its argument.
    friend constexpr auto NamesOf(Modes) { return std::array{"Steady", "Blinking"}; }

    int Watts = 0;
    Modes Mode = Modes::Steady;
    std::shared_ptr<Paint> Coat;
    Handle<Lamp> Twin;
    std::vector<Wire> Wires;
    TemplateReference Spare;
    Binding OnLit;

    void AddWatts(int watts) { Watts += watts; }

    // The order matters: the message for an unknown field lists the names as they were added, and
    // a test expects "it has Watts, Mode".
    static void Describe(Fields<Lamp>& fields) {
        fields.Add("Watts", &Lamp::Watts);
        fields.Add("Mode", &Lamp::Mode);
        fields.Add("Coat", &Lamp::Coat);
        fields.Add("Twin", &Lamp::Twin);
        fields.Add("Wires", &Lamp::Wires);
        fields.Add("Spare", &Lamp::Spare);
        fields.Add("OnLit", &Lamp::OnLit);
        fields.AddOperation("AddWatts", &Lamp::AddWatts);
    }
};

class SceneFiles : public Testing::SceneTest {
protected:
    SceneFiles() {
        // Comes before any load, because scene files refer to components by name.
        Scene().Components().Add<Lamp, Probe>();
        AddFile("Paints.yaml", "Red: { Tint: '#FF000080' }");
        AddFile("Templates.yaml", R"(
Street:
  Lamp: { Watts: 010, Mode: Blinking, Coat: Red, Twin: Arm/Bulb, Wires: [{ End: //Bulb, Gauge: 3 }] }
  children:
    - name: Arm
      children: [{ name: Bulb, Lamp: { Twin: /, OnLit: { target: /, call: AddWatts, argument: 5 } } }]
Watched: { Probe: }
Egg: { children: [{ from: Hen }] }
Hen: { from: Egg }
)");
    }

    void AddFile(const std::string& name, const std::string& text) { Scene().Assets().AddFile(name, text); }

    // A load that succeeds yields a text that matches no expected message, so a missing error
    // fails the comparison. Exceptions other than Error pass through.
    std::string ErrorOf(const std::string& yaml) {
        try {
            LoadText(yaml);
        } catch (const Error& error) {
            return error.what();
        }
        return "no error";
    }
};

TEST_F(SceneFiles, PathsAmongManyChildrenFindTheFirstOfANameAndFollowRenames) {
    // Forty children under P, with every name twice; each points at the first of the name after its own.
    std::string children;
    // The last child, i = 39, is the second N19 and points at N0, which closes the ring. Doubled
    // braces come out as single ones.
    for (int i = 0; i < 40; ++i)
        children += fmt::format("{{ name: N{}, Lamp: {{ Twin: ../N{} }} }}, ", i % 20, (i + 1) % 20);
    // Overrides apply in the order written: N3 is renamed first, and the next key already finds it
    // as Renamed to set its Watts to 7.
    LoadText(fmt::format(R"(
children:
  - name: P
    children: [{}]
    overrides: {{ N3: {{ name: Renamed }}, Renamed: {{ Lamp: {{ Watts: 7 }} }}, N4: {{ Lamp: {{ Twin: ./../Renamed }} }} }}
  - {{ name: Q, Lamp: {{ Twin: /P/N5 }} }})",
                         children));
    const std::vector<Transform*> kids = ObjectAt("P").GetTransform().Children().Snapshot();
    ASSERT_EQ(kids.size(), 40u);
    const auto lampOf = [&](int i) { return kids[i]->GetObject().GetComponent<Lamp>(); };
    for (int i = 0; i < 40; ++i) {
        // References are followed once the whole tree stands, so the first N3 is the one that kept its name.
        const int twin = (i + 1) % 20 == 3 ? 23 : (i + 1) % 20;
        // Child 4 has its own Twin overridden and is checked below. Children 2 and 22 both ask for
        // N3 and get child 23, as child 3 has another name by then.
        if (i == 4) continue;
        EXPECT_EQ(lampOf(i)->Twin.Get(), lampOf(twin)) << i;
    }
    EXPECT_EQ(kids[3]->GetObject().Name(), "Renamed");
    EXPECT_EQ(lampOf(3)->Watts, 7);
    EXPECT_EQ(lampOf(23)->Watts, 0);
    EXPECT_EQ(lampOf(4)->Twin.Get(), lampOf(3));
    EXPECT_EQ(ComponentAt<Lamp>("Q").Twin.Get(), lampOf(5));
}

TEST_F(SceneFiles, OverridesChangeOnlyWhatTheyNameAndReferencesStayInsideTheirTemplate) {
    LoadText(R"(
children:
  - { from: Street, name: A }
  - from: Street
    position: [1, 2]
    Lamp: { Watts: 60 }
    overrides: { Arm/Bulb: { active: false, Lamp: { Twin: /A } } }
)");
    const Lamp& first = ComponentAt<Lamp>("A");
    // The second copy was given no name and so keeps that of its template.
    const Lamp& second = ComponentAt<Lamp>("Street");
    EXPECT_EQ(first.Watts, 10);
    EXPECT_EQ(first.Twin->Twin, &first);
    EXPECT_EQ(second.Watts, 60);
    EXPECT_EQ(second.Mode, Lamp::Modes::Blinking);
    EXPECT_EQ(second.GetTransform().Position(), Vec3(1, 2, 0));
    // In the template, a slash means the root of the copy, so the first bulb points at its own
    // lamp. This override is written in the scene, where /A starts from the scene's root.
    EXPECT_EQ(second.Twin->Twin, &first);
    EXPECT_FALSE(second.Twin->GetObject().IsActive());
    EXPECT_EQ(second.Coat, first.Coat);
    EXPECT_EQ(ToColor32(first.Coat->Tint), (Color32{255, 0, 0, 128}));
}

TEST_F(SceneFiles, ACopyRedirectsInnerReferencesAndKeepsOuterOnes) {
    LoadText("children: [{ name: Mains }, { from: Street, Lamp: { Wires: [{ End: Arm }, { End: /Mains }] } }]");
    SceneObject& copy = Scene().Copy(ObjectAt("Street"));
    const Lamp& lamp = *copy.GetComponent<Lamp>();
    // Arm lies inside the copied tree, so the copy points at its own Arm. Mains lies outside and
    // stays the same object for both.
    EXPECT_EQ(lamp.Wires[0].End, &copy.Find("Arm")->GetTransform());
    EXPECT_EQ(lamp.Wires[1].End, &ObjectAt("Mains").GetTransform());

    // The bulb's binding targets the root of its own tree, so the copy goes from 10 to 15 watts
    // and the original stays at 10.
    lamp.Twin->OnLit.Invoke();
    EXPECT_EQ(lamp.Watts, 15);
    EXPECT_EQ(ComponentAt<Lamp>("Street").Watts, 10);
}

TEST_F(SceneFiles, ATemplateIsBakedOnceWhenFirstNeededAndGetsNoOtherCall) {
    LoadText("children: [{ name: A, Lamp: { Spare: 'template:Watched' } }]");
    // Loading a reference does not bake its template. The first Get does, and the frame after it
    // adds no further call.
    EXPECT_THAT(Probe::TakeTrace(), testing::IsEmpty());

    const TemplateReference& spare = ComponentAt<Lamp>("A").Spare;
    EXPECT_TRUE(spare.Get()->IsTemplate());
    Step();
    EXPECT_THAT(Probe::TakeTrace(), ElementsAre("Watched.Bake"));
    EXPECT_TRUE(Scene().Copy(*spare.Get()).IsActive());
    EXPECT_THAT(Probe::TakeTrace(), ElementsAre("Watched.Create", "Watched.Enable"));
}

TEST_F(SceneFiles, AnAssetIsFreedWithItsLastUser) {
    LoadText("children: [{ name: A, Lamp: { Coat: Red } }]");
    // A weak pointer watches the asset without counting as a user.
    const std::weak_ptr<Paint> coat = ComponentAt<Lamp>("A").Coat;
    Scene().Destroy(ObjectAt("A"));
    Step();
    EXPECT_TRUE(coat.expired());
}

TEST_F(SceneFiles, AMistakeNamesItsPlaceAndItsRemedyAndLeavesNothingBehind) {
    const std::pair<const char*, const char*> cases[] = {
        {"Lump: {}", "Test.yaml:3: there is no component 'Lump'; there are "},
        {"Lamp: { Wats: 1 }", "Test.yaml:3: Lamp has no field 'Wats'; it has Watts, Mode"},
        {"Lamp: { Watts: 1.5 }", "Test.yaml:3: expected a whole number for Watts, but found '1.5'"},
        {"Lamp: { Mode: Off }", "Test.yaml:3: expected one of Steady, Blinking"},
        {"Lamp: { Twin: Nowhere }", "Test.yaml:3: there is no object 'Nowhere'"},
        {"Lamp: { Twin: .. }", "Test.yaml:3: expected an object with a Lamp"},
        {"Lamp: { Coat: Blue }", "Test.yaml:3: there is no Paint named 'Blue'"},
        {"Lamp: { Coat: ../../etc/passwd }", "Test.yaml:3: the name '../../etc/passwd' reaches outside"},
        {"Lamp: { Spare: 'template:Gone' }", "Test.yaml:3: there is no template 'Gone'"},
        {"Lamp: { OnLit: Explode }", "Test.yaml:3: no component here or above has the operation 'Explode'"},
        {"from: /etc/hosts", "Test.yaml:3: the name '/etc/hosts.yaml' reaches outside"},
        {"from: Egg", "Templates.yaml:9: the template 'Egg' contains itself: Egg > Hen > Egg"},
        {"name: B", "Test.yaml:3: the key 'name' is given twice"},
        {"layer: Sky", "Test.yaml:3: there is no layer 'Sky'; there are Default"},
        {"scale: [1, nan, 1]", "Test.yaml:3: expected a number"},
        {"postion: 1", "Test.yaml:3: unknown key 'postion'"},
        {"overrides: { ..: {} }", "Test.yaml:3: A has no descendant '..'"},
        {"children: &self [{ children: *self }]", "Test.yaml:3: nested deeper"},
        {"children: [", "Test.yaml:"},
    };
    for (const auto& [line, message] : cases) {
        // The text is an argument, not part of the format string, so its braces need no doubling.
        // The cases share one scene, so an object left over from a failed load would show in the
        // count.
        EXPECT_THAT(ErrorOf(fmt::format("children:\n  - name: A\n    {}", line)), HasSubstr(message));
        EXPECT_EQ(Scene().ObjectCount(), 0u) << line;
    }
}

TEST_F(SceneFiles, SmallFilesCannotAskForUnboundedWork) {
    std::string aliases = "a0: &a0 [x, x]\n";
    std::string templates = "T0: {}\n";
    // Each level doubles the one before. a0 holds two entries, so a39 would unfold to 2^40 of
    // them, and T39 would need 2^39 copies of T0.
    for (int i = 1; i < 40; ++i) {
        aliases += fmt::format("a{0}: &a{0} [*a{1}, *a{1}]\n", i, i - 1);
        templates += fmt::format("T{0}: {{ children: [{{ from: T{1} }}, {{ from: T{1} }}] }}\n", i, i - 1);
    }
    AddFile("Templates.yaml", templates);
    EXPECT_THAT(ErrorOf(aliases), HasSubstr("too large"));
    EXPECT_THAT(ErrorOf("children: [{ from: T39 }]"), HasSubstr("multiply"));
}

TEST_F(SceneFiles, OverridesCannotStackTemplatesIntoAnyDepth) {
    // Each template hangs the one before it below that one's deepest object.
    std::string templates = "T0: { name: x, children: [{ name: x }] }\n";
    std::string deepest = "x";
    // T1 puts a second T0 in place of x, which makes its deepest path x/x. Each further template
    // doubles the depth, so T10 would reach 1024 levels below its root.
    for (int i = 1; i <= 10; ++i, deepest += '/' + deepest) {
        // The question mark marks an explicit YAML key, which is free of the length limit on
        // ordinary ones. The last path has 512 names, or 1023 characters.
        templates += fmt::format("T{0}: {{ name: x, from: T{1}, overrides: {{ ? {2} : {{ from: T{1} }} }} }}\n", i,
                                 i - 1, deepest);
    }
    AddFile("Templates.yaml", templates);
    EXPECT_THAT(ErrorOf("children: [{ from: T10 }]"), HasSubstr("nest deeper"));
}

TEST_F(SceneFiles, TemplatesCannotMultiplyIntoAnyNumberOfComponents) {
    std::string templates = "T0:\n";
    // In YAML a # starts a comment only at the start of a line or after a blank, so Probe#7 is one
    // whole key.
    for (int i = 0; i < 300; ++i) templates += fmt::format("  Probe#{}:\n", i);
    // Ten doublings make 2047 objects, of which 1024 are copies of T0 with 300 probes each:
    // 307,200 components. Being inactive does not exempt them.
    for (int i = 1; i <= 10; ++i) {
        templates += fmt::format("T{0}: {{ children: [{{ from: T{1} }}, {{ from: T{1} }}] }}\n", i, i - 1);
    }
    AddFile("Templates.yaml", templates);
    EXPECT_THAT(ErrorOf("children: [{ from: T10, active: false }]"), HasSubstr("multiply"));
}

TEST_F(SceneFiles, ABrokenTemplateIsNeverHandedOutHalfBuilt) {
    AddFile("Broken.yaml", "Lamp: { Watts: many }");
    const Scene::EditMode whileBakingAnother(Scene());
    EXPECT_THROW(Scene().Templates().Get("Broken"), Error);
    // Must fail like the first request; a half-built template kept from that one would be returned
    // here.
    EXPECT_THROW(Scene().Templates().Get("Broken"), Error);
}

}  // namespace
}  // namespace Engine
