/*
 * Keeps sibling transforms in a doubly linked list and caches each one's place. Linking and
 * unlinking mark the numbers stale only when other members follow the change, and IndexOf then
 * renumbers the whole list on the next question, so a run of changes costs a single walk.
 */
#include "engine/Scene/TransformList.h"

#include "engine/Scene/Transform.h"

namespace Engine {

std::vector<Transform*> TransformList::Snapshot() const {
    std::vector<Transform*> members;
    members.reserve(mSize);
    for (Transform& member : *this) members.push_back(&member);
    return members;
}

void TransformList::InsertBefore(Transform& member, Transform* next) {
    if (next) mIsNumbered = false;
    member.mIndex = mSize;
    // The link that points back across the gap, whether in the middle or at the end. Its old value
    // must reach mPrevious before it is overwritten.
    Transform*& back = next ? next->mPrevious : mLast;
    member.mSiblings = this;
    member.mNext = next;
    member.mPrevious = back;
    (back ? back->mNext : mFirst) = &member;
    back = &member;
    ++mSize;
}

void TransformList::Remove(Transform& member) {
    if (member.mNext) mIsNumbered = false;
    (member.mPrevious ? member.mPrevious->mNext : mFirst) = member.mNext;
    (member.mNext ? member.mNext->mPrevious : mLast) = member.mPrevious;
    member.mSiblings = nullptr;
    member.mPrevious = member.mNext = nullptr;
    --mSize;
}

Transform* TransformList::At(int index) const {
    if (index >= mSize) return nullptr;
    Transform* member = mFirst;
    // Of 10 members, index 4 takes four steps from the front and index 5 four from the back.
    if (index < mSize / 2) {
        for (int passed = 0; passed < index; ++passed) member = member->mNext;
    } else {
        member = mLast;
        for (int passed = mSize - 1; passed > index; --passed) member = member->mPrevious;
    }
    return member;
}

int TransformList::IndexOf(const Transform& member) const {
    if (!mIsNumbered) {
        int index = 0;
        for (Transform& each : *this) each.mIndex = index++;
        mIsNumbered = true;
    }
    return member.mIndex;
}

}  // namespace Engine
