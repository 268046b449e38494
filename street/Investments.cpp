/*
 * Keeps the investments' effects on the companies in step with the save. Buy and OneKey charge the
 * wallet first and then call Apply, which changes the companies or the party's honor, sets the
 * bought flag and announces the purchase. Discount does the upgrade-price part for one company,
 * and GiveBack undoes the company effects and clears the flags. The checked table is fixed at
 * construction, so indexes into it stay valid.
 */
#include "street/Investments.h"

#include <string>

#include "activities/Party.h"
#include "core/LocalData.h"
#include "core/Model.h"
#include "economy/Companies.h"
#include "economy/EconomyEvents.h"
#include "economy/Wallet.h"
#include "engine/Log.h"
#include "street/InvestEvents.h"
#include "street/InvestRules.h"
#include "street/StreetKeys.h"

Investments::Investments(const Model& model) {
    std::vector<std::string> dropped;
    table_ = InvestRules::Checked(model.investArr, &dropped);
    for (const std::string& why : dropped) engine::Log::Error("Data/invest: " + why);
}

bool Investments::Bought(int id) const {
    return LocalData::GetBool(StreetKeys::InvestBought(id));
}

std::vector<int> Investments::Shown() const {
    return InvestRules::Shown(table_, [this](int id) { return Bought(id); });
}

// Needs Companies::instance to exist; Apply checks that first. A parm of 0.1 is passed on as the
// factor 0.9.
void Investments::Discount(int id, float parm) {
    Companies& c = *Companies::instance;
    float rate = InvestRules::SavedRate(id);
    // An old save without the product gives back by amounts; keep adding to those.
    const bool byAmount = !InvestRules::ValidRate(rate);
    const InvestRules::Sale sale = InvestRules::OnSale(c.LevelCost(id), 1.0f - parm, byAmount ? 1.0f : rate);
    c.SetLevelCost(id, sale.levelCost);
    c.SetInvestDiscount(id, BigNum::Add(c.InvestDiscount(id), sale.taken));
    if (!byAmount) InvestRules::SaveRate(id, sale.rate);
    Emit<Events::CompanyChanged>(id);
}

void Investments::Apply(const Invest& invest) {
    if (Companies* c = Companies::instance) {
        const bool all = InvestRules::AllCompanies(invest.compId, c->Count());
        for (int id = 0; id < c->Count(); ++id) {
            if (!all && id != invest.compId) continue;
            if (invest.type == 1) c->SetInvestProduct(id, BigNum::Multiply(c->InvestProduct(id), invest.parm));
            if (invest.type == 2) Discount(id, invest.parm);
        }
    }
    if (invest.type == 3 && Party::instance)
        Party::instance->SetHonor(BigNum::Multiply(Party::instance->Honor(), invest.parm + 1.0f));
    // The flag is set before the events go out, so a listener that asks for Shown already gets the
    // next investment.
    LocalData::SetBool(StreetKeys::InvestBought(invest.id), true);
    Emit<Events::Invest>();
    Emit<Events::TaskFinishInvest>(1);
}

bool Investments::Buy(int index) {
    // Checked before any gold is spent, so a second click on a bought investment costs nothing.
    if (index < 0 || index >= static_cast<int>(table_.size()) || Bought(table_[index].id)) return false;
    if (!Wallet::instance || !Wallet::instance->SpendGold(table_[index].amount)) return false;
    Apply(table_[index]);
    return true;
}

int Investments::OneKey() {
    if (!Wallet::instance) return 0;
    const std::vector<int> shown = Shown();
    std::vector<Big> prices;
    for (int i : shown) prices.push_back(table_[i].amount);
    const int n = InvestRules::OneKeyCount(prices, Wallet::instance->Gold());
    Big total{0, 0};
    // Adds the same prices in the same order as OneKeyCount, so the sum charged is the one that
    // was compared with the gold.
    for (int k = 0; k < n; ++k) total = BigNum::Add(total, prices[k]);
    if (n == 0 || !Wallet::instance->SpendGold(total)) return 0;
    // Uses the indexes taken before the purchase, because each Apply changes what Shown returns.
    for (int k = 0; k < n; ++k) Apply(table_[shown[k]]);
    return n;
}

void Investments::GiveBack() {
    for (const Invest& invest : table_) LocalData::SetBool(StreetKeys::InvestBought(invest.id), false);
    Companies* c = Companies::instance;
    if (!c) return;
    for (int id = 0; id < c->Count(); ++id) {
        // Price, rate and recorded amount are read here before the lines below reset them; the
        // other order would lose the discounts.
        c->SetLevelCost(id, InvestRules::GiveBack(c->LevelCost(id), InvestRules::SavedRate(id), c->InvestDiscount(id)));
        c->SetInvestDiscount(id, Big{0, 0});
        // A rate of 1 also moves an old save over to the product from now on.
        InvestRules::SaveRate(id, 1.0f);
        c->SetInvestProduct(id, Big{1, 0});
    }
}
