/*
 * Checks the reader of bracketed export text, which turns nested branches into a tree and returns
 * an index of the branches whose names start with "@", plus the first branch under "@@@". The
 * cases cover lookup, lifetime, quoting and malformed input.
 */
#include <gmock/gmock.h>

#include "engine/Core/Error.h"
#include "framework/Common/Toolkit/ExportData.h"

namespace {

using Corvand::Common::Toolkit::LoadExportData;
using testing::ElementsAre;
using testing::Key;
using testing::ThrowsMessage;

auto Root(std::string_view text) {
    return LoadExportData(text).value().at("@@@");
}

TEST(ExportData, ReadsATreeAndIndexesItsMarkedBranches) {
    // The surplus closing bracket after the second branch ends the reading, so "@unread" is not
    // indexed. Quotes keep the brackets and the semicolon in the name.
    const auto index = LoadExportData(R"(ignored [ @main [size=1,2] [name="My [Layer];"] =lost [] [size=3,4]]
                                         [other [@inner]] ] [@unread])");
    ASSERT_TRUE(index);
    EXPECT_THAT(*index, ElementsAre(Key("@@@"), Key("@inner"), Key("@main")));

    const auto& root = *index->at("@@@");
    EXPECT_EQ(root.Name, "@main");
    EXPECT_FALSE(root.Text);
    EXPECT_EQ(root.Children.size(), 4u);
    // The tree does hold a nameless branch, but an empty name finds nothing.
    EXPECT_EQ(root.GetChild(""), nullptr);
    EXPECT_EQ(root.GetText("name"), "My [Layer];");
    EXPECT_EQ(root.GetText("missing", "default"), "default");
    // Of two children with the same name the last one counts.
    EXPECT_EQ(root.GetValue("size", Engine::Vec2()), Engine::Vec2(3, 4));
    EXPECT_EQ(root.GetValue("name", 7), 7);
}

TEST(ExportData, ABranchKeepsItsAncestorsAlive) {
    // The index is a temporary that is gone after this line, so the branch alone must hold on to
    // its parent.
    const auto inner = LoadExportData("[first][second[@inner]]").value().at("@inner");
    EXPECT_EQ(inner->Parent->Name, "second");
}

TEST(ExportData, BlanksQuotesAndComments) {
    // A later "=" starts the text anew unless quoted. A semicolon comments out the rest of its
    // line, including the bracket, so that branch closes on the next line.
    const std::pair<const char*, const char*> cases[] = {
        {"[a=1=2]", "2"},
        {"[a=]", ""},
        {"[a=  x  y ]", " xy"},
        {"[a=\"  x  y \"]", "  x  y "},
        {" [x=1;comment]\n]", "1 "},
        {"[a=x\ty\"=\"z]", "x y=z"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Root(text)->Text, expected) << text;

    EXPECT_FALSE(LoadExportData(""));
    EXPECT_TRUE(LoadExportData("no branch").value().empty());
}

TEST(ExportData, OpenBranchesAndEndlessNestingAreErrors) {
    // Branch c is closed, which leaves a and b open.
    EXPECT_THAT([] { LoadExportData("[a\n[b[c]\n"); },
                ThrowsMessage<Engine::Error>("Branch is not closed but end of file is found at line:3 path:a/b"));
    // Depth is limited, so hostile nesting ends in an error; exactly 256 levels still load below.
    EXPECT_THAT([] { LoadExportData(std::string(1'000'000, '[') + std::string(1'000'000, ']')); },
                ThrowsMessage<Engine::Error>(testing::HasSubstr("nested more than 256 deep")));
    EXPECT_TRUE(Root(std::string(256, '[') + std::string(256, ']')));
}

}  // namespace
