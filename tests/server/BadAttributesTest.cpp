// Every event the server plays, thrown bad attributes: missing, mistyped, unexpected, out of range
// and not finite. Each is refused with its code and leaves the account exactly as it was.

#include "ServerFixture.h"

#include <limits>

namespace servertest {
namespace {

// A valid request of every event with a handler; the mistakes are made from these.
struct ValidRequest
{
    // The event's name, as it is sent to the server.
    std::string key;
    // A complete set of attributes, so that one change makes exactly one mistake.
    Record attributes;
};

class BadAttributesTest : public ServerTest
{
protected:
    // Brings the account to stage 12, the stage used in the valid requests, and asks for both
    // kinds of loot so that the merge events have something on offer.
    void SetUp() override
    {
        s = openLoggedIn();
        reach(*s, 12);
        ASSERT_FALSE(send(*s, "GetEnemyStageLoot", {{"Stage", 12}}).failed());
        ASSERT_FALSE(send(*s, "GetGoblinStageLoot", {{"Stage", 12}}).failed());
    }

    // Built when called, because the ping is made from the server's current state. The order
    // matters when the list is sent as it stands: both loot requests come before the merges.
    std::vector<ValidRequest> validRequests() const
    {
        return {
            {"Ping", pingOf(*s, 100, 12, 3)},
            {"NotifyError", {{"Message", "boom"}, {"StackTrace", "at somewhere"}}},
            {"GemsDecrease", {{"Amount", 0}}},
            {"ChestGetSlots", Record::object()},
            {"GetEnemyStageLoot", {{"Stage", 12}}},
            {"GetGoblinStageLoot", {{"Stage", 12}}},
            {"MergeEnemyDropLoot", {{"Loot", "Mana"}, {"Boost", "1"}}},
            {"MergeGoblinDropLoot", {{"Loot", "Dust"}}},
        };
    }

    // Sends a request that must be refused, and checks the code and that nothing changed.
    void expectRefused(const std::string& key, const Record& attributes, const std::string& code)
    {
        // Two pictures are taken, the server's own view and the details the game reads, so a
        // change visible in just one of them is caught as well.
        Record before = s->view();
        Record detailsBefore = details(*s);
        server::Answer answer = send(*s, key, attributes);
        EXPECT_EQ(errorCode(answer), code) << key << " " << attributes.dump();
        EXPECT_EQ(s->view(), before) << key << " " << attributes.dump();
        EXPECT_EQ(details(*s), detailsBefore) << key;
    }

    // Opened in SetUp and shared by the helpers and the test bodies.
    std::unique_ptr<server::Server> s;
};

// Swaps a value for one of another JSON type: text becomes the number 7, a number becomes the text
// "7", an array becomes an object, and what is left becomes an array. Stage 12 thus turns into
// "7", which reads as a number but has the wrong type.
Record mistyped(const Record& value)
{
    if (value.is_string()) return 7;
    if (value.is_number()) return "7";
    if (value.is_array()) return Record::object();
    return Record::array();
}

TEST_F(BadAttributesTest, EveryAttributeMissingOrMistypedIsRefused)
{
    for (const ValidRequest& request : validRequests()) {
        // ChestGetSlots has no attributes, so this loop does nothing for it and the two checks
        // after the loop remain.
        for (const auto& [name, value] : request.attributes.items()) {
            Record without = request.attributes;
            without.erase(name);
            // Boost may be left out, so its absence is no mistake; its type is still checked.
            bool optional = name == "Boost";
            if (!optional) expectRefused(request.key, without, "MissingAttribute");

            Record wrong = request.attributes;
            wrong[name] = mistyped(value);
            expectRefused(request.key, wrong, "WrongType");
        }
        // Starts from the complete request, so the unknown name is the sole reason for the
        // refusal.
        Record extra = request.attributes;
        extra["Bogus"] = 1;
        expectRefused(request.key, extra, "UnexpectedAttribute");
        // The attributes as a whole must be an object; an empty array is refused even where no
        // attribute is needed.
        expectRefused(request.key, Record::array(), "WrongType");
    }
}

TEST_F(BadAttributesTest, ValuesOutOfRangeOrNotFiniteAreRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Record ping = pingOf(*s, 100, 12, 3);
    // Copies the valid ping and changes the one value at the pointer, leaving the base as it was
    // for the next row.
    auto pingWith = [&](const Record::json_pointer& at, Record value) {
        Record changed = ping;
        changed[at] = std::move(value);
        return changed;
    };
    Record fiveSkills = ping;
    // Drops the last of a hero's six skills, leaving five.
    fiveSkills["/Heroes/0/Skills"_json_pointer].erase(5);
    Record swappedSkills = ping;
    // Still six valid skills, with the first two in each other's place, so the order alone is
    // wrong.
    std::swap(swappedSkills["/Heroes/0/Skills/0"_json_pointer],
              swappedSkills["/Heroes/0/Skills/1"_json_pointer]);
    Record twice = ping;
    // The first hero appears a second time, unchanged.
    twice["Heroes"].push_back(ping["Heroes"][0]);
    // Atlas is refused as not owned, while Gandalf in the table below is refused as a value that
    // is not allowed at all.
    Record unowned = pingWith("/Heroes/1/Type"_json_pointer, "Atlas");

    struct Case
    {
        std::string key;
        Record attributes;
        std::string code;
    };
    // Near misses sit side by side to show which rule answers. Gold is text, so "1e999" reads as a
    // number too large for a double and counts as not finite, while "12 gold" does not read as a
    // number and is a wrong type. A stage of 12.0 is refused as well, because it is stored as a
    // floating-point value and not as an integer.
    const std::vector<Case> cases = {
        {"Ping", pingWith("/Gold"_json_pointer, "inf"), "NotFinite"},
        {"Ping", pingWith("/Gold"_json_pointer, "nan"), "NotFinite"},
        {"Ping", pingWith("/Gold"_json_pointer, "1e999"), "NotFinite"},
        {"Ping", pingWith("/Gold"_json_pointer, "12 gold"), "WrongType"},
        {"Ping", pingWith("/Stage"_json_pointer, 0), "OutOfRange"},
        {"Ping", pingWith("/Stage"_json_pointer, 12.0), "WrongType"},
        {"Ping", pingWith("/WaveOnStage"_json_pointer, 6), "OutOfRange"},
        {"Ping", pingWith("/Heroes/0/Skills/2/Countdown"_json_pointer, nan), "NotFinite"},
        {"Ping", pingWith("/Heroes/0/Skills/2/Countdown"_json_pointer, "3"), "WrongType"},
        {"Ping", pingWith("/Heroes/0/Skills/0/Level"_json_pointer, -2), "OutOfRange"},
        {"Ping", pingWith("/Heroes/0/Skills/0/Slots"_json_pointer, Record::array({1})), "WrongType"},
        {"Ping", pingWith("/Heroes/0/Skills/0/Slots"_json_pointer, Record::array({true, false})),
         "ChargeSlotsMismatch"},
        {"Ping", pingWith("/Heroes/0/Type"_json_pointer, "Gandalf"), "NotAllowed"},
        {"Ping", fiveSkills, "OutOfRange"},
        {"Ping", swappedSkills, "BadSkillList"},
        {"Ping", twice, "DuplicateHero"},
        {"Ping", unowned, "HeroNotOwned"},
        {"NotifyError", {{"Message", std::string(70000, 'x')}, {"StackTrace", ""}}, "TooLong"},
        {"GemsDecrease", {{"Amount", -1}}, "OutOfRange"},
        {"GemsDecrease", {{"Amount", 1.5}}, "WrongType"},
        {"GemsDecrease", {{"Amount", 1000}}, "NotEnoughGems"},
        {"GetEnemyStageLoot", {{"Stage", 0}}, "OutOfRange"},
        {"GetEnemyStageLoot", {{"Stage", 10001}}, "OutOfRange"},
        {"GetEnemyStageLoot", {{"Stage", 10}, {"TutorialChest", 2}}, "OutOfRange"},
        {"GetEnemyStageLoot", {{"Stage", 11}, {"TutorialChest", 1}}, "BadTutorialCase"},
        {"GetEnemyStageLoot", {{"Stage", 20}, {"TutorialRune", 1}}, "BadTutorialCase"},
        {"GetEnemyStageLoot", {{"Stage", 35}, {"TutorialRune", 1}}, "BadTutorialCase"},
        {"GetEnemyStageLoot", {{"Stage", 30}, {"TutorialRune", 1}, {"TutorialChest", 1}}, "BadTutorialCase"},
        {"GetGoblinStageLoot", {{"Stage", -3}}, "OutOfRange"},
        {"MergeEnemyDropLoot", {{"Loot", "Gold"}}, "NotAllowed"},
        {"MergeEnemyDropLoot", {{"Loot", "Mana"}, {"Boost", "1e6"}}, "OutOfRange"},
        {"MergeEnemyDropLoot", {{"Loot", "Mana"}, {"Boost", "0.5"}}, "OutOfRange"},
        {"MergeEnemyDropLoot", {{"Loot", "Mana"}, {"Boost", "nan"}}, "NotFinite"},
        {"MergeEnemyDropLoot", {{"Loot", "Dust"}, {"Boost", "2"}}, "BoostNotAllowed"},
        {"MergeGoblinDropLoot", {{"Loot", "Ad"}}, "NotAllowed"},
    };
    // The cases run on one account. Each refusal is checked to leave it unchanged, so a row does
    // not depend on those before it.
    for (const Case& c : cases)
        expectRefused(c.key, c.attributes, c.code);
}

// Sends the list in order on one account, and compares the error code with an empty string so that
// a failure prints the code it got.
TEST_F(BadAttributesTest, TheValidRequestsPass)
{
    // The base of every mistake above is itself accepted, so the refusals are the mistakes' doing.
    for (const ValidRequest& request : validRequests())
        EXPECT_EQ(errorCode(send(*s, request.key, request.attributes)), "") << request.key;
}

} // namespace
} // namespace servertest
