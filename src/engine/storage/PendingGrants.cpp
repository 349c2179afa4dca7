#include "engine/storage/PendingGrants.h"

#include "engine/base/Failure.h"
#include "engine/scene/Runtime.h"

#include <map>

namespace Reelmoor {
namespace {

struct GrantLedger : System {
    void Pay(std::uint64_t number)
    {
        if (auto grant = unpaid.extract(number))
            grant.mapped()();
    }

    std::map<std::uint64_t, Action> unpaid;
    std::uint64_t lastNumber = 0;
};

} // namespace

Action PendingGrants::Add(Action pay)
{
    auto& ledger = Runtime::Get<GrantLedger>();
    const std::uint64_t number = ++ledger.lastNumber;
    ledger.unpaid[number] = std::move(pay);
    return {ledger, [&ledger, number] { ledger.Pay(number); }};
}

void PendingGrants::SettleAll()
{
    auto& ledger = Runtime::Get<GrantLedger>();
    while (!ledger.unpaid.empty())
        Failures::Guard([&] { ledger.Pay(ledger.unpaid.begin()->first); });
}

std::size_t PendingGrants::Count()
{
    return Runtime::Get<GrantLedger>().unpaid.size();
}

} // namespace Reelmoor
