#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Common/Toolkit/ExportData.h"

namespace Corvand::Common {

/// The state of one reading of export data. Toolkit::LoadExportData is the way to use it.
class ExportDataReader {
public:
    /// Deeper nesting is an error: reading and freeing a tree both recurse.
    static constexpr int MaxDepth = 256;

    ExportDataIndex BranchesByName;
    ExportDataBranch* RootBranch = nullptr;
    ExportDataBranch* CurrentBranch = nullptr;
    std::string_view ExportText;
    std::size_t ExportTextIndex = 0;
    std::size_t ExportLineIndex = 1;
    char ExportTextLastCommand = Toolkit::ExportData_CharEmpty;  ///< What ended the last chunk.

    explicit ExportDataReader(std::string_view exportText) : ExportText(exportText) {}

    /// Reads the top-level branches into BranchesByName.
    void Read();

private:
    using Branches = std::vector<std::unique_ptr<ExportDataBranch>>;

    void ReadBranch(int depth);
    ExportDataBranch& OpenBranch();
    void Index(std::string_view name, ExportDataBranch& branch);
    /// The text up to the next structural character.
    std::string ReadChunk();
    [[noreturn]] void Fail(std::string_view problem) const;

    std::shared_ptr<Branches> mTopBranches = std::make_shared<Branches>();
};

}  // namespace Corvand::Common
