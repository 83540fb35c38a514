#include "Behaviour.h"
#include "Collider.h"
#include "Log.h"
#include "Loop.h"
#include "Node.h"
#include "TestClock.h"
#include "WorldCamera.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> journal;

class Probe : public Behaviour
{
public:
    explicit Probe(std::string name, int order = 0, bool throwInUpdate = false)
        : name_(std::move(name)), order_(order), throws_(throwInUpdate)
    {}
    int startOrder() const override { return order_; }
    int updates = 0;

protected:
    void onCreate() override { journal.push_back(name_ + ":create"); }
    void onEnable() override { journal.push_back(name_ + ":enable"); }
    void onStart() override { journal.push_back(name_ + ":start"); }
    void onUpdate() override
    {
        ++updates;
        if (throws_) throw std::runtime_error("update failed");
    }
    void onDisable() override { journal.push_back(name_ + ":disable"); }
    void onDestroy() override { journal.push_back(name_ + ":destroy"); }

private:
    std::string name_;
    int order_;
    bool throws_;
};

} // namespace

TEST(Behaviour, HooksFollowActivityAndStartOrder)
{
    journal.clear();
    auto* root = new Node;
    auto* a = Behaviour::attach<Probe>(root, "a", 5);
    Behaviour::attach<Probe>(root, "b", -1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:create", "a:enable", "b:create", "b:enable"}));
    playFrames(1);
    EXPECT_EQ(journal[4], "b:start");
    EXPECT_EQ(journal[5], "a:start");
    EXPECT_EQ(a->updates, 1);

    journal.clear();
    root->setActive(false);
    playFrames(1);
    EXPECT_EQ(a->updates, 1);
    root->setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:disable", "b:disable", "a:enable", "b:enable"}));

    journal.clear();
    Loop::instance().destroyLater(root);
    EXPECT_TRUE(journal.empty());
    playFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:disable", "a:destroy", "b:disable", "b:destroy"}));
}

TEST(Behaviour, CreationWaitsForAnInactiveNode)
{
    journal.clear();
    auto* root = new Node;
    auto* child = new Node(root);
    root->setActive(false);
    Behaviour::attach<Probe>(child, "c");
    EXPECT_TRUE(journal.empty());
    root->setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c:create", "c:enable"}));
    Loop::instance().destroyNow(root);
}

TEST(Behaviour, AnExceptionInAHookIsLoggedAndTheFrameGoesOn)
{
    auto* root = new Node;
    auto* failing = Behaviour::attach<Probe>(root, "f", 0, true);
    auto* healthy = Behaviour::attach<Probe>(root, "h");
    int exceptions = 0;
    Log::setHook([&](const LogEntry& e) { exceptions += e.type == LogType::Exception; });
    playFrames(3);
    Log::setHook({});
    EXPECT_EQ(exceptions, 3);
    EXPECT_EQ(failing->updates, 3);
    EXPECT_EQ(healthy->updates, 3);
    Loop::instance().destroyNow(root);
}

TEST(Behaviour, RoutinesAndCallbacksNeverOutliveTheirBehaviour)
{
    auto* root = new Node;
    auto* probe = Behaviour::attach<Probe>(root, "p");
    int ticks = 0, posted = 0;
    probe->every(0.5, [&] { ++ticks; });
    Loop::instance().post(probe->lifetime(), [&] { ++posted; });
    Loop::instance().destroyNow(root);
    playSeconds(2);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(posted, 0);
}

namespace {

// Its update ends the next behaviour of the list and makes a new one in its place, as a blow that
// kills an enemy and summons another does; its routine does the same to a routine owner.
class Culler : public Behaviour
{
public:
    QPointer<Probe> victim;
    QQuickItem* nursery = nullptr;
    QPointer<Probe> newborn;

protected:
    void onUpdate() override
    {
        if (!victim) return;
        Loop::instance().destroyNow(victim);
        newborn = Behaviour::attach<Probe>(nursery, "n");
        newborn->start(countSteps());
    }

public:
    int newbornSteps = 0;
    Routine countSteps()
    {
        for (;;) {
            ++newbornSteps;
            co_await NextFrame{};
        }
    }
};

} // namespace

TEST(Behaviour, APassSkipsWhatEndedInItAndLeavesWhatWasMadeForTheNext)
{
    auto* root = new Node;
    auto* culler = Behaviour::attach<Culler>(root);
    auto* victim = Behaviour::attach<Probe>(root, "v");
    auto* bystander = Behaviour::attach<Probe>(root, "b");
    culler->victim = victim;
    culler->nursery = root;
    playFrames(1);
    // The pass goes on past the one that ended before its turn; the newborn runs up to its first
    // wait at once, and its next step is the next frame's.
    EXPECT_EQ(bystander->updates, 1);
    ASSERT_TRUE(culler->newborn);
    EXPECT_EQ(culler->newbornSteps, 1);
    playFrames(2);
    EXPECT_EQ(bystander->updates, 3);
    EXPECT_EQ(culler->newbornSteps, 3);
    EXPECT_EQ(culler->newborn->updates, 2);
    Loop::instance().destroyNow(root);
}

namespace {

// Writes its name into the journal in the hooks it overrides, and leaves the others as they are.
class Journaling : public Behaviour
{
public:
    explicit Journaling(std::string name) : name_(std::move(name)) {}

protected:
    void note(const char* hook) { journal.push_back(name_ + ":" + hook); }

private:
    std::string name_;
};

class UpdateOnly : public Journaling
{
public:
    using Journaling::Journaling;

protected:
    void onUpdate() override { note("update"); }
};

class LateOnly : public Journaling
{
public:
    using Journaling::Journaling;

protected:
    void onLateUpdate() override { note("late"); }
};

} // namespace

TEST(Behaviour, EachPassCallsWhatOverridesItsHookInTheOrderMadeAcrossARest)
{
    journal.clear();
    auto* root = new Node;
    auto* resting = new Node(root);
    auto* a = Behaviour::attach<UpdateOnly>(root, "a");
    Behaviour::attach<LateOnly>(root, "b");
    Behaviour::attach<UpdateOnly>(resting, "c");
    Behaviour::attach<UpdateOnly>(root, "d");
    playFrames(3);
    const std::vector<std::string> frame{"a:update", "c:update", "d:update", "b:late"};
    ASSERT_EQ(journal.size(), 3 * frame.size());
    for (std::size_t i = 0; i < journal.size(); ++i)
        EXPECT_EQ(journal[i], frame[i % frame.size()]) << "at " << i;

    // A node that rests and is shown again keeps its turn; a behaviour taken up anew goes last.
    journal.clear();
    resting->setActive(false);
    playFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:update", "d:update", "b:late"}));
    journal.clear();
    resting->setActive(true);
    a->rejoin();
    playFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"c:update", "d:update", "a:update", "b:late"}));
    Loop::instance().destroyNow(root);
}

namespace {

// In its update, shows the nodes it is given, and rests and shows its own node again.
class Waker : public Journaling
{
public:
    using Journaling::Journaling;
    std::vector<Node*> toShow;

protected:
    void onUpdate() override
    {
        note("update");
        for (Node* node : std::exchange(toShow, {}))
            node->setActive(true);
        auto* own = static_cast<Node*>(node());
        own->setActive(false);
        own->setActive(true);
    }
};

} // namespace

TEST(Behaviour, OneShownInAPassTakesItsTurnThereOnlyIfItIsStillToCome)
{
    journal.clear();
    auto* root = new Node;
    auto* before = new Node(root);
    auto* waking = new Node(root);
    auto* after = new Node(root);
    Behaviour::attach<UpdateOnly>(before, "before");
    auto* waker = Behaviour::attach<Waker>(waking, "waker");
    Behaviour::attach<UpdateOnly>(after, "after");
    playFrames(1);
    before->setActive(false);
    after->setActive(false);
    playFrames(1);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"before:update", "waker:update", "after:update", "waker:update"}));

    // Shown by the waker's update: the later one is called in the same pass, the earlier one from
    // the next frame on; the waker, resting and shown in its own turn, is not called twice.
    journal.clear();
    waker->toShow = {before, after};
    playFrames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"waker:update", "after:update", "before:update",
                                                 "waker:update", "after:update"}));
    Loop::instance().destroyNow(root);
}

TEST(Node, FindsByPathAndReordersSiblings)
{
    Node root;
    auto* bars = new Node(&root);
    bars->setObjectName("Resource Bars");
    auto* gold = new Node(bars);
    gold->setObjectName("Gold Bar");
    auto* mana = new Node(bars);
    mana->setObjectName("Mana Bar");
    EXPECT_EQ(Node::find(&root, u"Resource Bars/Mana Bar"), mana);
    EXPECT_EQ(Node::find(&root, u"Resource Bars/Dust Bar"), nullptr);
    EXPECT_THROW(Node::require(&root, u"Nowhere"), std::runtime_error);
    Node::setSiblingIndex(mana, 0);
    EXPECT_EQ(Node::siblingIndex(mana), 0);
    EXPECT_EQ(Node::siblingIndex(gold), 1);
}

TEST(Behaviour, AColliderDeletedWithItsNodeLeavesTheLiveColliders)
{
    auto* root = new Node;
    auto* kept = new Node(root);
    auto* gone = new Node(root);
    Collider* keptBox = Behaviour::attach<Collider>(kept);
    Behaviour::attach<Collider>(gone);
    ASSERT_EQ(Collider::inBox(QRectF(-1e6, -1e6, 2e6, 2e6)).size(), 2u);
    // Qt deletes the node outright, as a repeater or a scene's teardown does.
    delete gone;
    EXPECT_EQ(Collider::inBox(QRectF(-1e6, -1e6, 2e6, 2e6)), std::vector<Collider*>{keptBox});
    Loop::instance().destroyLater(root);
    playFrames(1);
}

// The game's field has no camera item, so a collider must still stand where its node does:
// a burst around one fighter reaches its neighbour and not a fighter across the field.
TEST(Behaviour, ACircleQueryFindsTheCollidersNearItsCentreWithoutACamera)
{
    auto* field = new Node;
    auto place = [&](double worldX) {
        auto* fighter = new Node(field);
        fighter->setPosition({worldX * WorldCamera::defaultPixelsPerUnit, 0});
        return Behaviour::attach<Collider>(fighter);
    };
    Collider* here = place(2);
    Collider* near = place(3);
    place(12);
    ASSERT_EQ(WorldCamera::main(), nullptr);
    EXPECT_NEAR(here->centre().x(), 2, 1e-9);
    EXPECT_EQ(Collider::inCircle(here->centre(), 2), (std::vector<Collider*>{here, near}));
    Loop::instance().destroyLater(field);
    playFrames(1);
}
