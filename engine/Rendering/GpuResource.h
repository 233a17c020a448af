#pragma once

#include <cstdint>
#include <list>
#include <memory>

namespace Engine {

/// What the renderer made of an asset on the graphics card.
struct GpuMirror {
    virtual ~GpuMirror() = default;

    std::uint64_t Version = 0;  ///< Of the asset, when it was last uploaded.
};

/// An asset that the renderer mirrors on the graphics card: first when it is drawn, then whenever it has changed.
/// The mirror dies with the asset. Nothing here needs a GL context.
template <class Derived>
class GpuResource {
public:
    /// How many exist in the process, for finding leaks.
    static int LiveCount() { return static_cast<int>(Live().size()); }

    /// Calls `visit` with each that exists, oldest first.
    template <class Visitor>
    static void ForEachLive(Visitor visit) {
        for (const GpuResource* resource : Live()) visit(static_cast<const Derived&>(*resource));
    }

    /// Grows with every change.
    std::uint64_t Version() const { return mVersion; }
    /// For the renderer only.
    std::unique_ptr<GpuMirror>& Mirror() const { return mMirror; }

    GpuResource& operator=(const GpuResource&) = delete;

protected:
    GpuResource() : mEntry(Live().insert(Live().end(), this)) {}
    /// A copy gets a mirror of its own.
    GpuResource(const GpuResource&) : GpuResource() {}
    ~GpuResource() { Live().erase(mEntry); }

    void MarkChanged() { ++mVersion; }

private:
    using List = std::list<const GpuResource*>;

    /// Not kept in the scene, because assets may outlive it, and those are the ones worth finding.
    static List& Live() {
        static List live;
        return live;
    }

    typename List::iterator mEntry;
    std::uint64_t mVersion = 1;
    mutable std::unique_ptr<GpuMirror> mMirror;
};

}  // namespace Engine
