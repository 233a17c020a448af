/*
 * Keeps the running environments in a list of the render system, in the order in which they were
 * enabled. OnEnable appends and OnDisable erases, so Current needs only the last entry. If A and
 * then B are enabled, B is in force, and disabling B brings A back.
 */
#include "engine/Rendering/Environment.h"

#include "engine/Rendering/Material.h"
#include "engine/Rendering/RenderSystem.h"
#include "engine/Scene/Fields.h"

namespace Engine {

Environment* Environment::Current() {
    const std::vector<Environment*>& running = RenderSystem::Current().mEnvironments;
    return running.empty() ? nullptr : running.back();
}

void Environment::Describe(Fields<Environment>& fields) {
    // Skybox is this class's own field; the others are inherited from Lighting.
    fields.Add("Skybox", &Environment::Skybox);
    fields.Add("SunAngles", &Environment::SunAngles);
    fields.Add("SunColor", &Environment::SunColor);
    fields.Add("SkyAmbient", &Environment::SkyAmbient);
    fields.Add("GroundAmbient", &Environment::GroundAmbient);
    fields.Add("ShadowStrength", &Environment::ShadowStrength);
    fields.Add("ShadowSoftness", &Environment::ShadowSoftness);
    fields.Add("ShadowDistance", &Environment::ShadowDistance);
    fields.Add("FogColor", &Environment::FogColor);
    fields.Add("FogTop", &Environment::FogTop);
    fields.Add("FogBottom", &Environment::FogBottom);
    fields.Add("FogStart", &Environment::FogStart);
    fields.Add("FogEnd", &Environment::FogEnd);
}

void Environment::OnEnable() {
    RenderSystem::Current().mEnvironments.push_back(this);
}

void Environment::OnDisable() {
    std::erase(RenderSystem::Current().mEnvironments, this);
}

}  // namespace Engine
