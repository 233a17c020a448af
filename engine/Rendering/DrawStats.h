#pragma once

namespace Engine {

/// The work done since a frame began.
struct DrawStats {
    int DrawCalls = 0;
    int Triangles = 0;
    int Uploads = 0;  ///< Meshes and textures sent to the graphics card.
};

}  // namespace Engine
