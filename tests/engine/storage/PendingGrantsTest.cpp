#include "engine/storage/PendingGrants.h"
#include "engine/storage/Prefs.h"
#include "support/EngineTest.h"

namespace Reelmoor {
namespace {

// A purse that the grants pay into, as the game's gold would be: saved with each payment.
class PendingGrantsTest : public EngineTest {
protected:
    PendingGrantsTest() { Open(); }
    ~PendingGrantsTest() override { runtime.reset(); }

    void Open()
    {
        Prefs::Open(folder.Path());
        PendingGrants::Define(
            "gold", {.isSound = [](const OwedGrant& grant) { return grant.amount > 0 && grant.amount <= 1000; },
                     .pay =
                         [](const OwedGrant& grant) {
                             Prefs::SetInt("purse", Prefs::GetInt("purse") + grant.amount);
                             Prefs::Flush();
                         }});
    }

    // Without a quit: only what was committed comes back.
    void Die()
    {
        runtime.emplace();
        Open();
    }

    static int Purse() { return Prefs::GetInt("purse"); }

    TempFolder folder;
};

TEST_F(PendingGrantsTest, AGrantIsOwedFromItsFrameAndPaysOnceWhereverItLands)
{
    const Action landed = PendingGrants::Add({.kind = "gold", .amount = 50});
    PendingGrants::Add({.kind = "gold", .amount = 7});
    const PendingGrants::Owing replaced = PendingGrants::Owe({.kind = "gold", .amount = 900});
    replaced.withdraw();
    RunFrames();
    landed();
    landed();
    EXPECT_EQ(Purse(), 50);
    EXPECT_EQ(PendingGrants::Count(), 1U);

    // The game dies before the payment is committed, and again after the next start has paid.
    Prefs::SetInt("purse", 0);
    Die();
    EXPECT_EQ(Purse(), 0) << "the landing was not committed";
    PendingGrants::PayOwed();
    PendingGrants::PayOwed();
    EXPECT_EQ(Purse(), 57);
    RunFrames();
    Die();
    PendingGrants::PayOwed();
    EXPECT_EQ(Purse(), 57);
    EXPECT_EQ(PendingGrants::Count(), 0U);
}

TEST_F(PendingGrantsTest, ADamagedRecordCostsOnlyItself)
{
    const PrefValues damaged = {
        {"owed_1", "\xff{\"kind\":"},
        {"owed_2", std::int64_t{7}},
        {"owed_3", R"({"kind":"gold","amount":-7,"item":0})"},
        {"owed_4", R"({"kind":"gold","amount":2147483647,"item":0})"},
        {"owed_5", R"({"kind":"gems","amount":5,"item":0})"},
        {"owed_6", R"({"kind":"gold","amount":"many"})"},
    };
    for (const auto& [key, value] : damaged)
        Prefs::Set(key, value);
    Prefs::Set("owed_7", R"({"kind":"gold","amount":20,"item":0})");
    Prefs::SetInt("other", 3);
    Prefs::Flush();
    RunFrames();
    Die();
    PendingGrants::PayOwed();
    EXPECT_EQ(Purse(), 20);
    EXPECT_EQ(Logged("damaged reward"), std::ssize(damaged));
    EXPECT_EQ(Prefs::GetInt("other"), 3);
    // None is paid at a later start either, and a new grant does not take an old one's key.
    PendingGrants::Add({.kind = "gold", .amount = 1});
    RunFrames();
    Die();
    PendingGrants::PayOwed();
    EXPECT_EQ(Purse(), 21);
}

} // namespace
} // namespace Reelmoor
