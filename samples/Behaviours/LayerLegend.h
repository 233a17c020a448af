/*
 * Reads the direct child layers of an imported root once, on the first frame, and adds one line
 * for each to three texts. Every layer adds to all three, so the same row speaks of the same
 * layer.
 */
#pragma once

#include <fmt/format.h>

#include "engine/Scene/Fields.h"
#include "engine/Text/WorldText.h"
#include "framework/Visuals/Imported/ImportedRoot.h"
#include "framework/Visuals/Imported/ImportedSprite.h"

namespace Samples {

/// Lists what an imported root has made of its layers, in three columns of text.
class LayerLegend : public Engine::Component {
public:
    Engine::Handle<Corvand::Visuals::ImportedRoot> Root;
    Engine::Handle<Engine::WorldText> Names;
    Engine::Handle<Engine::WorldText> SimpleNames;
    Engine::Handle<Engine::WorldText> Commands;

    static void Describe(Engine::Fields<LayerLegend>& fields) {
        fields.Add("Root", &LayerLegend::Root);
        fields.Add("Names", &LayerLegend::Names);
        fields.Add("SimpleNames", &LayerLegend::SimpleNames);
        fields.Add("Commands", &LayerLegend::Commands);
    }

protected:
    void OnFirstFrame() override {
        // The names and commands are read straight after this, so the root is loaded here and not
        // left to its own turn.
        Root->LoadComponent();
        for (const Layer* layer : Corvand::Common::Toolkit::GetDirectChildren<Layer>(Root)) {
            AddLine(*Names, layer->GetObject().Name());
            AddLine(*SimpleNames, layer->SimpleName());
            AddLine(*Commands, CommandsOf(*layer));
        }
    }

private:
    using Layer = Corvand::Visuals::ImportedSprite;

    // Text already in the column stays above the new lines. The closing line break keeps the rows
    // level even when a layer has no commands.
    static void AddLine(Engine::WorldText& column, const std::string& line) {
        column.SetText(fmt::format("{}{}\n", column.Text(), line));
    }

    // Commands of types a and b, where only b has the data 2, give "a, b = 2". A layer without a
    // command list gives an empty text.
    static std::string CommandsOf(const Layer& layer) {
        std::string text;
        if (!layer.Commands()) return text;
        for (const auto& command : layer.Commands()->Commands()) {
            text += (text.empty() ? "" : ", ") + command.Type + (command.Data ? " = " + *command.Data : "");
        }
        return text;
    }
};

}  // namespace Samples
