#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

namespace Engine {

class Transform;

/// The children of a transform or the roots of the scene, in order. The list is threaded through its members, so
/// joining and leaving cost the same however many siblings there are.
class TransformList {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Transform;
        using difference_type = std::ptrdiff_t;
        using pointer = Transform*;
        using reference = Transform&;

        explicit Iterator(Transform* at = nullptr) : mAt(at) {}

        Transform& operator*() const { return *mAt; }
        Transform* operator->() const { return mAt; }
        inline Iterator& operator++();
        inline Iterator operator++(int);
        bool operator==(const Iterator&) const = default;

    private:
        Transform* mAt;
    };

    Iterator begin() const { return Iterator(mFirst); }
    Iterator end() const { return Iterator(); }
    bool empty() const { return mSize == 0; }
    int size() const { return mSize; }

    /// A list to walk while members are re-parented, or while calls are made that might do so.
    std::vector<Transform*> Snapshot() const;

private:
    friend class Transform;

    /// A null `next` appends.
    void InsertBefore(Transform& member, Transform* next);
    void Remove(Transform& member);
    /// The member at `index`, reached from the nearer end: the first for a negative one, null past the last.
    Transform* At(int index) const;
    /// The member's place, from its stored number, which is brought up to date for all when a change in the middle
    /// has made it stale.
    int IndexOf(const Transform& member) const;

    Transform* mFirst = nullptr;
    Transform* mLast = nullptr;
    int mSize = 0;
    /// Every member's mIndex is its place. Appending and taking the last keep it so.
    mutable bool mIsNumbered = true;
};

}  // namespace Engine
