#include "Behaviour.h"
#include "Log.h"
#include "Loop.h"
#include "Node.h"
#include "TestClock.h"

#include <gtest/gtest.h>

#include <string>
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
