// The tutorial's rewards: each step is paid once, from the tutorial table, and the answer carries
// the new gem total and the step's reward.

#include "ServerFixture.h"

namespace servertest {
namespace {

TEST_F(ServerTest, EachTutorialStepIsPaidOnce)
{
    auto s = openLoggedIn();
    const int before = s->view()["gems"].get<int>();
    server::Answer first = send(*s, "MergeTutorialGems", {{"Id", 0}});
    ASSERT_FALSE(first.failed()) << first.scriptData.dump();
    const int afterFirst = first.scriptData["Gems"].get<int>();
    EXPECT_GT(afterFirst, 0);
    EXPECT_EQ(first.scriptData["Reward"], afterFirst - before);

    // Asked again under a new id, as after a lost answer: nothing more is paid, the balance is told.
    server::Answer again = send(*s, "MergeTutorialGems", {{"Id", 0}});
    ASSERT_FALSE(again.failed()) << again.scriptData.dump();
    EXPECT_EQ(again.scriptData["Gems"].get<int>(), afterFirst);
    EXPECT_EQ(again.scriptData["Reward"], first.scriptData["Reward"])
        << "the game credits a step it never heard of";

    server::Answer later = send(*s, "MergeTutorialGems", {{"Id", 8}});
    ASSERT_FALSE(later.failed()) << later.scriptData.dump();
    EXPECT_GT(later.scriptData["Gems"].get<int>(), afterFirst);

    Record paid = details(*s)["TutorialGems"];
    ASSERT_EQ(paid.size(), 9u);
    EXPECT_EQ(paid[0], true);
    EXPECT_EQ(paid[1], false);
    EXPECT_EQ(paid[8], true);
}

TEST_F(ServerTest, ARequestDeliveredAgainIsNotPaidTwice)
{
    auto s = openLoggedIn();
    server::Answer first = sendWithId(*s, 500, "MergeTutorialGems", {{"Id", 3}});
    server::Answer repeat = sendWithId(*s, 500, "MergeTutorialGems", {{"Id", 3}});
    ASSERT_FALSE(repeat.failed());
    EXPECT_EQ(repeat.scriptData["Gems"], first.scriptData["Gems"]);
}

TEST_F(ServerTest, ATutorialStepBeyondTheNineIsRefused)
{
    auto s = openLoggedIn();
    EXPECT_EQ(errorCode(send(*s, "MergeTutorialGems", {{"Id", 9}})), "OutOfRange");
    EXPECT_EQ(errorCode(send(*s, "MergeTutorialGems", {{"Id", -1}})), "OutOfRange");
    EXPECT_EQ(details(*s)["TutorialGems"],
              Record::array({false, false, false, false, false, false, false, false, false}));
}

} // namespace
} // namespace servertest
