#pragma once

#include <optional>
#include <string_view>

#include "framework/Common/ExportDataBranch.h"

// Export data describes a layered picture as a tree of branches:
//
//     [@main [size=1,2] [name="My Layer"]]   ; a comment
//
// Outside quotes, a name or text keeps only its first blank.
namespace Corvand::Common::Toolkit {

inline constexpr char ExportData_BranchOpen = '[';
inline constexpr char ExportData_BranchEqual = '=';
inline constexpr char ExportData_BranchClose = ']';
/// A branch whose name begins with it is entered in the index.
inline constexpr char ExportData_BranchNamePrefix = '@';
inline constexpr char ExportData_CharEmpty = '\0';
/// The index key of the text's first branch.
inline constexpr std::string_view ExportData_Branch_Root = "@@@";

// The child branches of an exported image layer, and their values.
inline constexpr std::string_view ExportData_Branch_Class = "class";
inline constexpr std::string_view ExportData_Branch_Class_Default = "common.export.shadow.ExportImageShadow";
inline constexpr std::string_view ExportData_Branch_Name = "name";
inline constexpr std::string_view ExportData_Branch_Path = "layerName";
inline constexpr std::string_view ExportData_Branch_ImageHasAlpha = "isAlpha";
inline constexpr std::string_view ExportData_Branch_ImageBlend = "blendMode";
inline constexpr std::string_view ExportData_Branch_ImageBlend_Normal = "no";
inline constexpr std::string_view ExportData_Branch_ImageBlend_Multiply = "mu";
inline constexpr std::string_view ExportData_Branch_ImageBlend_Screen = "sc";
inline constexpr std::string_view ExportData_Branch_ImageFileName = "fileName";
inline constexpr std::string_view ExportData_Branch_ImageFullName = "fullName";
inline constexpr std::string_view ExportData_Branch_ImageWidth = "width";
inline constexpr std::string_view ExportData_Branch_ImageHeight = "height";
inline constexpr std::string_view ExportData_Branch_ImagePosX = "posX";
inline constexpr std::string_view ExportData_Branch_ImagePosY = "posY";
inline constexpr std::string_view ExportData_Branch_ImagePosZ = "posZ";
inline constexpr int ExportData_Branch_ImagePos_Invalid = -100000;
inline constexpr std::string_view ExportData_Branch_ImageDividerMask = "dividerMask";
inline constexpr std::string_view ExportData_Branch_SubBranches = "images";
inline constexpr std::string_view ExportData_Branch_ImageFileExt_PNG = ".png";
inline constexpr std::string_view ExportData_Branch_ImageFileExt_JPG = ".jpg";

/// The root branch and every branch whose name begins with '@'; none for an empty text. Throws when a branch is left
/// open or the nesting is too deep.
std::optional<ExportDataIndex> LoadExportData(std::string_view exportText);

}  // namespace Corvand::Common::Toolkit
