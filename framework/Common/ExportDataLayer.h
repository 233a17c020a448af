/*
 * Stores layer facts on a scene object as plain described fields, with a list of text pairs beside
 * the fixed flags.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Scene/Fields.h"

namespace Corvand::Common {

struct ExportDataParameter {
    std::string Name;
    std::string Value;

    static void Describe(Engine::Fields<ExportDataParameter>& fields) {
        fields.Add("Name", &ExportDataParameter::Name);
        fields.Add("Value", &ExportDataParameter::Value);
    }
};

/// What the export data said about the layer that this object was made from.
class ExportDataLayer : public Engine::Component {
public:
    std::string Name;
    std::string LayerName;
    // The three flags are independent: nothing here stops a layer from carrying several of them,
    // or none.
    bool IsFolder = false;
    bool IsImage = false;
    bool IsShadow = false;
    // A list rather than a map, so the order is kept and a name may occur twice.
    std::vector<ExportDataParameter> Parameters;

    static void Describe(Engine::Fields<ExportDataLayer>& fields) {
        fields.Add("Name", &ExportDataLayer::Name);
        fields.Add("LayerName", &ExportDataLayer::LayerName);
        fields.Add("IsFolder", &ExportDataLayer::IsFolder);
        fields.Add("IsImage", &ExportDataLayer::IsImage);
        fields.Add("IsShadow", &ExportDataLayer::IsShadow);
        fields.Add("Parameters", &ExportDataLayer::Parameters);
    }
};

}  // namespace Corvand::Common
