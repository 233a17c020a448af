#pragma once

namespace Corvand::Common {

template <class T>
class IntrusiveRing;

/// An item's place in at most one IntrusiveRing. It leaves its ring when it dies.
template <class T>
class RingLink {
public:
    explicit RingLink(T* item) : mItem(item) {}
    ~RingLink() { Unlink(); }
    RingLink(const RingLink&) = delete;
    RingLink& operator=(const RingLink&) = delete;

    bool IsLinked() const { return mNext != this; }
    /// The neighbours; null at the ends of the ring and outside a ring.
    T* Prev() const { return IsLinked() ? mPrev->mItem : nullptr; }
    T* Next() const { return IsLinked() ? mNext->mItem : nullptr; }

    void Unlink() {
        mPrev->mNext = mNext;
        mNext->mPrev = mPrev;
        mPrev = mNext = this;
    }

private:
    friend class IntrusiveRing<T>;

    T* mItem;
    RingLink* mPrev = this;
    RingLink* mNext = this;
};

/// An ordered set whose items carry their own links: joining and leaving take constant time and allocate nothing.
/// The ring and its items may die in any order.
template <class T>
class IntrusiveRing {
public:
    IntrusiveRing() = default;
    ~IntrusiveRing() {
        while (PopFront()) {
        }
    }
    IntrusiveRing(const IntrusiveRing&) = delete;
    IntrusiveRing& operator=(const IntrusiveRing&) = delete;

    T* First() const { return mEnd.Next(); }
    T* Last() const { return mEnd.Prev(); }

    /// A link that is in a ring already keeps its place.
    void PushBack(RingLink<T>& link) {
        if (!link.IsLinked()) Insert(link, nullptr);
    }

    /// Puts the link in front of another one of this ring, or at the end when that is null.
    void Insert(RingLink<T>& link, RingLink<T>* before) {
        if (before == &link) return;
        link.Unlink();
        RingLink<T>& next = before ? *before : mEnd;
        link.mPrev = next.mPrev;
        link.mNext = &next;
        next.mPrev->mNext = &link;
        next.mPrev = &link;
    }

    /// Null when the ring is empty.
    T* PopFront() {
        T* item = First();
        mEnd.mNext->Unlink();
        return item;
    }

private:
    RingLink<T> mEnd{nullptr};  ///< Closes the circle, between the last item and the first.
};

}  // namespace Corvand::Common
