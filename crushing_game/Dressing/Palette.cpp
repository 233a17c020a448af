/*
 * Writes each colour into the material at the same index, stopping at the end of the shorter list
 * and skipping empty material slots.
 */
#include "crushing_game/Dressing/Palette.h"

#include "engine/Scene/Fields.h"

namespace Tav {

using namespace Engine;

void Palette::OnEnable() {
    for (std::size_t i = 0; i < std::min(Materials.size(), Colors.size()); ++i) {
        if (Materials[i]) Materials[i]->SetColor("_Color", Colors[i]);
    }
}

void Palette::Describe(Fields<Palette>& fields) {
    fields.Add("Materials", &Palette::Materials);
    fields.Add("Colors", &Palette::Colors);
}

}  // namespace Tav
