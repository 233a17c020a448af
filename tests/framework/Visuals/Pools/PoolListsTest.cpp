/*
 * Runs the same random operations on the pool lists under test and on a simple model, and demands
 * the same answers at each step. An entry goes from free to used when taken, to reusing when
 * handed back, and to free again once a reclaim finds it idle. The lists hold handles, so an entry
 * can be destroyed while it is in one of them, and neither side is told. The order in which
 * entries come back matters as much as which ones do.
 */
#include <algorithm>
#include <vector>

#include "framework/Visuals/Pools/PoolLists.h"
#include "tests/Support/SceneTest.h"

namespace {

using Corvand::Visuals::PoolLists;
using Engine::Handle;

class Entry : public Engine::Component {
public:
    bool IsBusy = false;
};

/// The plainest lists: every hand-back and every reclaimed entry is found and erased where it lies.
class PlainPoolLists {
public:
    void AddFree(Entry& entry) { mFree.push_back(&entry); }

    // The free list is a stack, so the entry freed last is taken first. Handles whose entry has
    // been destroyed read as null and are dropped on the way.
    Entry* Take() {
        while (!mFree.empty()) {
            Entry* entry = mFree.back();
            mFree.pop_back();
            if (!entry) continue;
            mUsed.push_back(entry);
            return entry;
        }
        return nullptr;
    }

    void HandBack(Entry& entry) {
        // The handles are compared by the pointer they hold, so those of destroyed entries cannot
        // match.
        const auto used = std::ranges::find(mUsed, &entry, &Handle<Entry>::Get);
        // Nothing has been changed yet at this point, so a refused hand-back leaves the lists as
        // they were.
        if (used == mUsed.end()) throw Engine::Error("This entry is not allocated here!");
        mUsed.erase(used);
        mReusing.push_back(&entry);
    }

    template <class PutAway>
    void Reclaim(PutAway putAway) {
        // Walking backwards keeps the remaining indices valid after an erase. It also sets the
        // order: with A, B, C waiting and B busy, C and then A are freed, so the next Take returns
        // A.
        for (std::size_t i = mReusing.size(); i-- > 0;) {
            Entry* entry = mReusing[i];
            // A destroyed entry stays in the list and goes on being counted by ReusingCount.
            if (!entry || entry->IsBusy) continue;
            mReusing.erase(mReusing.begin() + static_cast<std::ptrdiff_t>(i));
            mFree.push_back(entry);
            putAway(*entry);
        }
    }

    std::size_t UsedCount() const { return mUsed.size(); }
    std::size_t ReusingCount() const { return mReusing.size(); }

private:
    std::vector<Handle<Entry>> mFree;
    std::vector<Handle<Entry>> mUsed;
    std::vector<Handle<Entry>> mReusing;
};

using PoolListsTest = Testing::SceneTest;

/// Random requests, hand-backs (some of entries not in use), reclaims and destroyed entries, told to both lists.
TEST_F(PoolListsTest, EntriesComeAndGoInTheSameOrderAsWhenEachIsFoundAndErasedWhereItLies) {
    Engine::Random& random = Device().Random();
    std::vector<Handle<Entry>> entries;
    for (int i = 0; i < 40; ++i) entries.emplace_back(&Create<Entry>(std::to_string(i)));
    PoolLists<Entry> lists("entry");
    PlainPoolLists plain;
    for (const Handle<Entry>& entry : entries) {
        lists.AddFree(*entry);
        plain.AddFree(*entry);
    }
    std::vector<Handle<Entry>> taken;  ///< Some of them handed back already, or gone.

    // Once the two sides differ, later rounds would fail as a consequence, so the loop ends at the
    // first failure.
    for (int round = 0; round < 2000 && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        const int choice = random.Range(0, 100);
        if (choice < 40) {
            Entry* const expected = plain.Take();
            EXPECT_EQ(lists.Take("pool"), expected);
            if (expected) taken.emplace_back(expected);
        } else if (choice < 80 && !taken.empty()) {
            // The list of taken entries is not pruned, so this may pick one that is free again,
            // waiting for reuse, or listed twice. That is where the refused hand-backs come from.
            Entry* entry = taken[random.Range(0, static_cast<int>(taken.size()))].Get();
            if (!entry) continue;
            bool isRefused = false;
            try {
                // The model decides whether the hand-back is legal, and the lists under test must
                // agree.
                plain.HandBack(*entry);
            } catch (const Engine::Error&) {
                isRefused = true;
            }
            if (isRefused) {
                EXPECT_THROW(lists.HandBack(*entry), Engine::Error);
            } else {
                EXPECT_NO_THROW(lists.HandBack(*entry));
            }
        } else if (choice < 99) {
            for (const Handle<Entry>& entry : entries) {
                // About a third are busy. The flags are settled before both reclaims so that both
                // see the same state.
                if (entry) entry->IsBusy = random.Range(0, 3) == 0;
            }
            std::vector<Entry*> expected;
            std::vector<Entry*> putAway;
            plain.Reclaim([&](Entry& entry) { expected.push_back(&entry); });
            lists.Reclaim([](const Entry& entry) { return entry.IsBusy; },
                          [&](Entry& entry) { putAway.push_back(&entry); });
            EXPECT_EQ(putAway, expected);
        } else {
            // About one round in a hundred destroys an entry, whichever list it is in. Picking one
            // that is already gone does nothing.
            if (Entry* entry = entries[random.Range(0, static_cast<int>(entries.size()))].Get()) {
                Scene().Destroy(*entry);
                Step();
            }
        }
    }
    // The counts in the message of an empty pool.
    while (plain.Take()) {
    }
    // The last call, which finds nothing, is the one that writes the warning checked below.
    while (lists.Take("pool")) {
    }
    // Entries destroyed while used or waiting are part of these counts. Earlier rounds may have
    // found the pool empty too, so the message is looked for among the warnings.
    EXPECT_THAT(Warnings, testing::Contains(fmt::format("There is no free entry:pool, reused:{}, used:{}",
                                                        plain.ReusingCount(), plain.UsedCount())));
}

}  // namespace
