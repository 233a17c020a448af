#include "framework/Visuals/Textures/AlphaJPGManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Core/Log.h"
#include "engine/Scene/Scene.h"
#include "framework/Common/Globals.h"
#include "framework/Visuals/Textures/AlphaJPGSprite.h"
#include "framework/Visuals/Textures/TextureX.h"

namespace Corvand::Visuals {

using Engine::Scene;

namespace {

struct SharedState {
    Engine::Handle<AlphaJPGManager> mManager;
};

Engine::Handle<AlphaJPGManager>& CurrentManager() {
    return Scene::Current().Shared<SharedState>().mManager;
}

template <class Pixel>
std::vector<Pixel>& Grown(std::vector<Pixel>& buffer, int width, int height) {
    const std::size_t count = TextureXBitmap::PixelCount(width, height);
    if (buffer.size() < count) buffer = std::vector<Pixel>(count);
    return buffer;
}

}  // namespace

AlphaJPGManager& AlphaJPGManager::Current() {
    if (!CurrentManager()) LoadManager();
    return *CurrentManager();
}

void AlphaJPGManager::LoadManager() {
    Engine::SceneObject* object = Scene::Current().FindWithTag(Tag);
    if (!object) {
        object = &Scene::Current().CreateObject(std::string(Tag));
        object->SetTag(std::string(Tag));
        object->AddComponent<AlphaJPGManager>();
    }
    AlphaJPGManager* manager = object->GetComponent<AlphaJPGManager>();
    if (!manager) throw Engine::Error("There is no AlphaJPGManager component in its object:" + ToString(object));
    CurrentManager() = manager;
}

AlphaJPGManager* AlphaJPGManager::SeekManager() {
    const Engine::SceneObject* object = Scene::Current().FindWithTag(Tag);
    return object ? object->GetComponent<AlphaJPGManager>() : nullptr;
}

int AlphaJPGManager::TextureQualityDivider() {
    const AlphaJPGManager& manager = Current();
    const int upscaler = manager.TextureQualityDividerUpscaler;
    const int divider = upscaler == 0 ? 1 : Common::Globals::PlatformQualityTextureDivider() / upscaler;
    return std::max(std::min(divider, manager.TextureQualityDividerLimit), 1);
}

void AlphaJPGManager::OnFirstFrame() {
    LoadPixels();
    RefreshAllSprites();
}

bool AlphaJPGManager::LoadTextureInSprite(AlphaJPGSprite* sprite) {
    if (!sprite) return false;
    if (sprite->Texture) return true;
    const std::optional<std::string> name = sprite->GetTextureName();
    if (!name) return false;

    AlphaJPGManagerTexture* entry = FindManagedTexture(*name);
    if (!entry) entry = &AddManagedTexture(*name);
    // A static texture shows whichever picture was written into it last, so each sprite that loads writes its own.
    if (!entry->Texture || IsStaticTexture(entry->Texture.get())) {
        entry->Texture = sprite->CreateManagedTexture(entry->LoadedWidth, entry->LoadedHeight, false);
    }
    if (!entry->Texture) return false;

    Count(*entry, 1);
    sprite->OnManagedTextureIsLoaded(entry->Texture, entry->LoadedWidth, entry->LoadedHeight);
    return true;
}

bool AlphaJPGManager::FlushTextureFromSprite(AlphaJPGSprite* sprite) {
    if (!sprite) return false;
    const std::shared_ptr<Engine::Texture> texture = sprite->Texture;
    if (!texture) return true;

    if (AlphaJPGManagerTexture* entry = FindManagedTexture(sprite->ManagedTextureName())) Count(*entry, -1);
    sprite->OnManagedTextureIsFlushed(texture.get());
    return true;
}

void AlphaJPGManager::Count(AlphaJPGManagerTexture& entry, int change) {
    // A scene file may start the counters anywhere.
    for (int* counter : {&entry.SpriteCounter, &TexturesUseCounter}) {
        *counter = static_cast<int>(std::int64_t{*counter} + change);
    }
}

void AlphaJPGManager::RefreshManagedTextures() {
    if (mManagedTexturesByName.size() == ManagedTextures.size()) return;
    mManagedTexturesByName.clear();
    for (std::size_t index = 0; index < ManagedTextures.size(); ++index) {
        ManagedTextures[index].Index = static_cast<int>(index);
        mManagedTexturesByName[ManagedTextures[index].Name] = index;
    }
}

AlphaJPGManagerTexture* AlphaJPGManager::FindManagedTexture(const std::string& name) {
    RefreshManagedTextures();
    const auto found = mManagedTexturesByName.find(name);
    const bool isThere = found != mManagedTexturesByName.end() && found->second < ManagedTextures.size();
    return isThere ? &ManagedTextures[found->second] : nullptr;
}

AlphaJPGManagerTexture& AlphaJPGManager::AddManagedTexture(const std::string& name) {
    mManagedTexturesByName[name] = ManagedTextures.size();
    ManagedTextures.push_back({.Name = name, .Index = static_cast<int>(ManagedTextures.size())});
    return ManagedTextures.back();
}

std::vector<AlphaJPGSprite*> AlphaJPGManager::FindDefinedSprites() const {
    std::vector<AlphaJPGSprite*> sprites;
    for (const Engine::SceneObject* object : GetScene().AllObjects()) {
        if (object->IsTemplate()) continue;
        for (AlphaJPGSprite* sprite : object->GetComponents<AlphaJPGSprite>()) {
            if (sprite->Source.IsDefined) sprites.push_back(sprite);
        }
    }
    return sprites;
}

void AlphaJPGManager::RefreshAllSprites() {
    const std::vector<AlphaJPGSprite*> sprites = FindDefinedSprites();
    std::map<std::string, const AlphaJPGSprite*> donorsByPath;
    for (const AlphaJPGSprite* sprite : sprites) {
        const std::string& path = sprite->Source.TexturePath;
        if (!path.empty() && sprite->TextureRGBAsset) donorsByPath.try_emplace(path, sprite);
    }

    for (AlphaJPGSprite* sprite : sprites) {
        const auto donor = donorsByPath.find(sprite->Source.TexturePath);
        if (sprite->Texture || donor == donorsByPath.end()) continue;
        sprite->TextureRGBAsset = donor->second->TextureRGBAsset;
        sprite->TextureAlphaAsset = donor->second->TextureAlphaAsset;
        // One sprite's mistake must not leave the others empty.
        sprite->Guard([&] { sprite->LoadTexture(false, true); });
    }
}

void AlphaJPGManager::FlushTexturesFromAllSprites() {
    for (AlphaJPGSprite* sprite : FindDefinedSprites()) sprite->FlushTexture();
    TexturesUseCounter = 0;
    ManagedTextures.clear();
    RefreshManagedTextures();
}

std::shared_ptr<Engine::Texture> AlphaJPGManager::GetStaticTexture(const std::string& staticId, int width, int height,
                                                                   bool hasAlpha, bool isMipMap,
                                                                   bool isLinearColorSpace) {
    if (staticId.empty()) return nullptr;
    if (const auto found = mStaticTexturesByStaticId.find(staticId); found != mStaticTexturesByStaticId.end()) {
        return found->second;
    }
    if (std::ssize(mStaticTexturesByStaticId) >= StaticTexturesNumberLimit) {
        Engine::Log::Warning(
            "AlphaJPGManager:GetStaticTexture(): Cant get this static texture and cant be created more! id:" +
            staticId);
        return nullptr;
    }

    auto texture = TextureX::CreateTexture2D(width, height, hasAlpha, isMipMap, isLinearColorSpace);
    if (!texture) return nullptr;
    texture->SetName(std::string(StaticTexturePrefix) + staticId);
    return mStaticTexturesByStaticId[staticId] = texture;
}

bool AlphaJPGManager::IsStaticTexture(const Engine::Texture* texture) const {
    const auto isIt = [&](const auto& entry) { return entry.second.get() == texture; };
    return texture &&
           (texture->Name().starts_with(StaticTexturePrefix) || std::ranges::any_of(mStaticTexturesByStaticId, isIt));
}

void AlphaJPGManager::LoadPixels() {
    GetLoadingPixels(DefinedLoadingPixels, 1);
    GetLoadingAlphaPixels(DefinedLoadingAlphaPixels, 1);
    GetScaledPixels(DefinedScaledPixels, 1);
    GetPotPixels(DefinedPotPixels, 1);
    GetBlockPixels32(DefinedBlockPixels32, 1);
    GetBlockPixels(DefinedBlockPixels, 1);
}

AlphaJPGManager::Pixels32& AlphaJPGManager::GetLoadingPixels(int width, int height) {
    return Grown(mLoadingPixels, width, height);
}

AlphaJPGManager::Pixels32& AlphaJPGManager::GetLoadingAlphaPixels(int width, int height) {
    return Grown(mLoadingAlphaPixels, width, height);
}

AlphaJPGManager::Pixels32& AlphaJPGManager::GetScaledPixels(int width, int height) {
    return Grown(mScaledPixels, width, height);
}

AlphaJPGManager::Pixels32& AlphaJPGManager::GetPotPixels(int width, int height) {
    return Grown(mPotPixels, width, height);
}

AlphaJPGManager::Pixels32& AlphaJPGManager::GetBlockPixels32(int width, int height) {
    return Grown(mBlockPixels32, width, height);
}

std::vector<Engine::Color>& AlphaJPGManager::GetBlockPixels(int width, int height) {
    return Grown(mBlockPixels, width, height);
}

std::string AlphaJPGManager::xGetManagedTexturePixelsReport() const {
    return fmt::format("loading:{}, alpha:{}, scaled:{}, pot:{}, block32:{}, block:{}", mLoadingPixels.size(),
                       mLoadingAlphaPixels.size(), mScaledPixels.size(), mPotPixels.size(), mBlockPixels32.size(),
                       mBlockPixels.size());
}

void AlphaJPGManagerTexture::Describe(Engine::Fields<AlphaJPGManagerTexture>& fields) {
    fields.Add("Name", &AlphaJPGManagerTexture::Name);
    fields.Add("Index", &AlphaJPGManagerTexture::Index);
    fields.Add("Texture", &AlphaJPGManagerTexture::Texture);
    fields.Add("LoadedWidth", &AlphaJPGManagerTexture::LoadedWidth);
    fields.Add("LoadedHeight", &AlphaJPGManagerTexture::LoadedHeight);
    fields.Add("SpriteCounter", &AlphaJPGManagerTexture::SpriteCounter);
}

void AlphaJPGManager::Describe(Engine::Fields<AlphaJPGManager>& fields) {
    fields.Add("TextureJPGQuality", &AlphaJPGManager::TextureJPGQuality);
    fields.Add("TextureJPGModifier", &AlphaJPGManager::TextureJPGModifier);
    fields.Add("TextureAlphaLimit", &AlphaJPGManager::TextureAlphaLimit);
    fields.Add("TextureAlphaEncoding", &AlphaJPGManager::TextureAlphaEncoding);
    fields.Add("IsTextureSourceKeepedReadable", &AlphaJPGManager::IsTextureSourceKeepedReadable);
    fields.Add("TextureFolder", &AlphaJPGManager::TextureFolder);
    fields.Add("TextureSubFolder", &AlphaJPGManager::TextureSubFolder);
    fields.Add("TexturePrefix", &AlphaJPGManager::TexturePrefix);
    fields.Add("TextureSuffix", &AlphaJPGManager::TextureSuffix);
    fields.Add("TextureQualityDividerUpscaler", &AlphaJPGManager::TextureQualityDividerUpscaler);
    fields.Add("TextureQualityDividerLimit", &AlphaJPGManager::TextureQualityDividerLimit);
    fields.Add("ManagedTextures", &AlphaJPGManager::ManagedTextures);
    fields.Add("TexturesUseCounter", &AlphaJPGManager::TexturesUseCounter);
    fields.Add("StaticTexturesNumberLimit", &AlphaJPGManager::StaticTexturesNumberLimit);
    fields.Add("DefinedLoadingPixels", &AlphaJPGManager::DefinedLoadingPixels);
    fields.Add("DefinedLoadingAlphaPixels", &AlphaJPGManager::DefinedLoadingAlphaPixels);
    fields.Add("DefinedScaledPixels", &AlphaJPGManager::DefinedScaledPixels);
    fields.Add("DefinedPotPixels", &AlphaJPGManager::DefinedPotPixels);
    fields.Add("DefinedBlockPixels32", &AlphaJPGManager::DefinedBlockPixels32);
    fields.Add("DefinedBlockPixels", &AlphaJPGManager::DefinedBlockPixels);
}

}  // namespace Corvand::Visuals
