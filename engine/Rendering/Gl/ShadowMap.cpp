/*
 * Draws the depth of the shadow casters from the sun's view into a square texture. The constructor
 * binds that texture to its own unit once and returns to the scratch unit, so later texture work
 * does not displace it. Draw walks the list from the front, taking either one entry to skip or a
 * whole run of sub-meshes that goes out as a single draw.
 */
#include "engine/Rendering/Gl/ShadowMap.h"

namespace Engine::Gl {
namespace {

/// How many entries from the first on are consecutive sub-meshes of one caster, and so need only one draw.
std::size_t RunLength(std::span<const DrawList::Entry> entries) {
    // Needs at least one entry, and takes for granted that the first one casts a shadow.
    const DrawItem& first = entries.front().Item;
    std::size_t length = 1;
    for (const DrawList::Entry& next : entries.subspan(1)) {
        // After sub-mesh 2, entries 3 and 4 of the same mesh and transform make a run of 3; a
        // following 6 ends it, because 2 + 3 = 5 was expected.
        if (next.Item.Mesh != first.Mesh || next.Item.SubMesh != first.SubMesh + static_cast<int>(length) ||
            next.Item.ToWorld != first.ToWorld || !next.CastsShadow()) {
            break;
        }
        ++length;
    }
    return length;
}

}  // namespace

ShadowMap::ShadowMap(const std::shared_ptr<Ledger>& ledger, int size)
    : mSize(size), mDepth(Object::Kind::Texture, ledger), mFramebuffer(Object::Kind::Framebuffer, ledger) {
    glActiveTexture(GL_TEXTURE0 + ShadowMapUnit);
    glBindTexture(GL_TEXTURE_2D, mDepth.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT32F, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // With comparison on, a shader's read gives the result of a depth test, and linear filtering
    // blends those results. Without it, OpenGL ES 3.0 does not allow linear filtering of a depth
    // texture.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glActiveTexture(GL_TEXTURE0 + ScratchUnit);

    glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, mDepth.Name(), 0);
}

void ShadowMap::Draw(Painter& painter, const DrawList& list, const View& sunView, const Material& caster,
                     float filterWidth) {
    glBindFramebuffer(GL_FRAMEBUFFER, mFramebuffer.Name());
    glViewport(0, 0, mSize, mSize);
    Clear(std::nullopt);
    // A surface that slopes away from the sun would shadow itself within the filter's reach.
    glEnable(GL_POLYGON_OFFSET_FILL);
    // The slope's share grows with the filter: a width of 3 gives 1.5 and a width of 5 gives 2.5.
    glPolygonOffset(filterWidth / 2, 4);
    painter.BeginPass(ViewBlock(sunView, {}, Vec2(static_cast<float>(mSize)), 0), nullptr);

    const Frustum frustum(sunView.WorldToClip());
    for (std::span entries = list.Entries(); !entries.empty();) {
        const DrawList::Entry& entry = entries.front();
        const bool isDrawn = entry.CastsShadow() && frustum.Touches(entry.WorldBounds);
        // A skipped entry advances the walk by one, so the next is tested for itself. The run is
        // never 0, which is what ends the loop.
        const std::size_t run = isDrawn ? RunLength(entries) : 1;
        if (isDrawn) {
            painter.Draw({entry.Item.Mesh, entry.Item.SubMesh, &caster, entry.Item.ToWorld}, 0, static_cast<int>(run));
        }
        entries = entries.subspan(run);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

}  // namespace Engine::Gl
