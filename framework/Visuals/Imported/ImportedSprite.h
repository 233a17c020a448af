#pragma once

#include "framework/Visuals/Imported/ImportedCommands.h"
#include "framework/Visuals/Sprites/PureSprite.h"

namespace Corvand::Visuals {

/// A drawable layer of an imported picture.
class ImportedSprite : public PureSprite {
public:
    /// The object's name without its commands.
    const std::string& SimpleName() const { return mCommands ? mCommands->SimpleName() : GetObject().Name(); }
    /// Null for a plain name.
    ImportedCommands* Commands() const { return mCommands; }
    void LoadCommands() { mCommands = ImportedCommands::ProcessCommands(&GetObject()); }

protected:
    void OnComponentIsLoading() override {
        PureSprite::OnComponentIsLoading();
        LoadCommands();
    }

private:
    Engine::Handle<ImportedCommands> mCommands;
};

}  // namespace Corvand::Visuals
