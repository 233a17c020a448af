/*
 * Parses bracketed export text into a tree in one forward pass. ReadChunk cuts the text at
 * structural characters and leaves the one it stopped at in ExportTextLastCommand. Read and
 * ReadBranch decide from that character what comes next, so no other chunk may be read between a
 * chunk and its test. CurrentBranch follows the nesting, both to link parents and to name the
 * place of an error.
 */
#include "framework/Common/ExportDataReader.h"

#include <utility>

#include <fmt/format.h>

#include "engine/Core/Error.h"

namespace Corvand::Common {

using namespace Toolkit;

namespace {

bool IsStructural(char c) {
    return c == ExportData_BranchOpen || c == ExportData_BranchClose || c == ExportData_BranchEqual;
}

}  // namespace

void ExportDataReader::Read() {
    for (ReadChunk(); ExportTextLastCommand == ExportData_BranchOpen; ReadChunk()) ReadBranch(1);
}

void ExportDataReader::ReadBranch(int depth) {
    // Tested before the branch is opened, so the path in the message ends at the enclosing branch.
    if (depth > MaxDepth) Fail(fmt::format("Branches are nested more than {} deep", MaxDepth));
    ExportDataBranch& branch = OpenBranch();

    branch.Name = Trim(ReadChunk());
    if (branch.Parent && !branch.Name.empty()) branch.Parent->ChildrenByName[branch.Name] = &branch;
    // A repeated name overwrites the earlier entry, here and in the parent's map, while Children
    // keeps both.
    if (branch.Name.starts_with(ExportData_BranchNamePrefix)) Index(branch.Name, branch);
    while (ExportTextLastCommand == ExportData_BranchEqual) branch.Text = ReadChunk();

    for (; ExportTextLastCommand != ExportData_BranchClose; ReadChunk()) {
        if (ExportTextLastCommand == ExportData_CharEmpty) Fail("Branch is not closed but end of file is found");
        if (ExportTextLastCommand == ExportData_BranchOpen) ReadBranch(depth + 1);
    }
    CurrentBranch = branch.Parent;
}

ExportDataBranch& ExportDataReader::OpenBranch() {
    Branches& siblings = CurrentBranch ? CurrentBranch->Children : *mTopBranches;
    ExportDataBranch& branch = *siblings.emplace_back(std::make_unique<ExportDataBranch>());
    branch.Parent = std::exchange(CurrentBranch, &branch);
    if (!RootBranch) {
        RootBranch = &branch;
        Index(ExportData_Branch_Root, branch);
    }
    return branch;
}

void ExportDataReader::Index(std::string_view name, ExportDataBranch& branch) {
    // The aliasing constructor shares ownership of the whole top-level list while pointing at one
    // branch.
    BranchesByName[std::string(name)] = std::shared_ptr<const ExportDataBranch>(mTopBranches, &branch);
}

std::string ExportDataReader::ReadChunk() {
    std::string chunk;
    bool isQuoted = false;
    bool isComment = false;
    bool hasBlank = false;
    while (ExportTextIndex < ExportText.size()) {
        const char c = ExportText[ExportTextIndex++];
        if (c == '\n') ++ExportLineIndex;
        const bool isLineBreak = c == '\n' || c == '\r';
        // Inside a comment, quotes and brackets mean nothing; the line break that ends it goes on
        // to be treated as a blank.
        if (isComment && !isLineBreak) continue;
        isComment = false;

        if (c == '"') {
            isQuoted = !isQuoted;
        } else if (!isQuoted && c == ';') {
            isComment = true;
        } else if (!isQuoted && (c == ' ' || c == '\t' || isLineBreak)) {
            if (!std::exchange(hasBlank, true)) chunk += ' ';
        } else if (!isQuoted && IsStructural(c)) {
            ExportTextLastCommand = c;
            return chunk;
        } else {
            chunk += c;
        }
    }
    ExportTextLastCommand = ExportData_CharEmpty;
    return chunk;
}

void ExportDataReader::Fail(std::string_view problem) const {
    std::string path;
    for (const ExportDataBranch* branch = CurrentBranch; branch; branch = branch->Parent) {
        // Built from the inside out: c in b in a gives a/b/c.
        path.insert(0, (branch->Parent ? "/" : "") + branch->Name);
    }
    throw Engine::Error(fmt::format("{} at line:{} path:{}", problem, ExportLineIndex, path));
}

}  // namespace Corvand::Common
