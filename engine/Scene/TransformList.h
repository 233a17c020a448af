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

    Transform* mFirst = nullptr;
    Transform* mLast = nullptr;
    int mSize = 0;
};

}  // namespace Engine
