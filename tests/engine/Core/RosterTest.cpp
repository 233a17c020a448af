#include <algorithm>
#include <vector>

#include <gmock/gmock.h>

#include "engine/Core/Random.h"
#include "engine/Core/Roster.h"

namespace Engine {
namespace {

struct Member {
    int Name = 0;
};

/// The plainest roster: a member that leaves is crossed out, and the crossings are cleared before a walk.
class PlainRoster {
public:
    void Join(Member& member) { mMembers.push_back(&member); }
    void Leave(Member& member) { std::ranges::replace(mMembers, &member, nullptr); }

    template <class Visit>
    void ForEach(const Visit& visit) {
        std::erase(mMembers, nullptr);
        for (std::size_t i = 0; i < mMembers.size(); ++i) {
            if (Member* member = mMembers[i]) visit(*member);
        }
    }

private:
    std::vector<Member*> mMembers;
};

/// A roster with the knowledge of who is on it, so that a change can be a join or a leave.
template <class R>
struct Side {
    R Members;
    std::vector<bool> IsIn = std::vector<bool>(200);

    void Toggle(Member& member) {
        IsIn[member.Name] ? Members.Leave(member) : Members.Join(member);
        IsIn[member.Name] = !IsIn[member.Name];
    }

    /// Every third round, each visit also switches another member.
    std::vector<int> Walk(std::vector<Member>& all, int round) {
        std::vector<int> visited;
        Members.ForEach([&](Member& member) {
            visited.push_back(member.Name);
            if (round % 3 == 0) Toggle(all[(member.Name * 7 + round) % all.size()]);
        });
        return visited;
    }
};

TEST(Roster, WalksVisitTheMembersInTheOrderOfJoiningWhateverJoinsOrLeavesMeanwhile) {
    Random random(3);
    std::vector<Member> members(200);
    for (int i = 0; i < std::ssize(members); ++i) members[i].Name = i;
    Side<Roster<Member>> roster;
    Side<PlainRoster> plain;

    for (int round = 0; round < 300 && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        for (int change = random.Range(0, 60); change > 0; --change) {
            Member& member = members[random.Range(0, static_cast<int>(members.size()))];
            roster.Toggle(member);
            plain.Toggle(member);
        }
        const std::vector<int> expected = plain.Walk(members, round);
        EXPECT_EQ(roster.Walk(members, round), expected);
    }
}

}  // namespace
}  // namespace Engine
