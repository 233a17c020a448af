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
    Transform*& back = next ? next->mPrevious : mLast;
    member.mSiblings = this;
    member.mNext = next;
    member.mPrevious = back;
    (back ? back->mNext : mFirst) = &member;
    back = &member;
    ++mSize;
}

void TransformList::Remove(Transform& member) {
    (member.mPrevious ? member.mPrevious->mNext : mFirst) = member.mNext;
    (member.mNext ? member.mNext->mPrevious : mLast) = member.mPrevious;
    member.mSiblings = nullptr;
    member.mPrevious = member.mNext = nullptr;
    --mSize;
}

}  // namespace Engine
