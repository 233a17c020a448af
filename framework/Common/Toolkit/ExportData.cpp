/*
 * A reader that lives for one call parses the text, and its index is moved out instead of being
 * copied.
 */
#include "framework/Common/Toolkit/ExportData.h"

#include "framework/Common/ExportDataReader.h"

namespace Corvand::Common::Toolkit {

std::optional<ExportDataIndex> LoadExportData(std::string_view exportText) {
    if (exportText.empty()) return std::nullopt;
    ExportDataReader reader(exportText);
    reader.Read();
    return std::move(reader.BranchesByName);
}

}  // namespace Corvand::Common::Toolkit
