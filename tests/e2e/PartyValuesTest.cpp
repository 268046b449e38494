// Holds a banquet through the driver (tests/e2e/party_values.script) and checks every saved value
// against the party's formulas, computed here in double precision from what the save held just
// before: nothing of the expected numbers comes from the game.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

#include "DriverRun.h"

namespace {

namespace fs = std::filesystem;
using driver_run::BigValue;
using driver_run::Number;

// A named parameter of data/global.txt, read from the file itself.
double GlobalNumber(const std::string& key) {
    std::ifstream in(fs::path(TYCOON_SOURCE_ROOT) / "data" / "global.txt");
    std::string line;
    const std::regex row("\"key\":\"" + key + "\",\"param1\":\"([0-9.]+)\"");
    std::smatch m;
    while (std::getline(in, line))
        if (std::regex_search(line, m, row)) return std::stod(m[1]);
    return NAN;
}

// The strength of an investment of data/invest.txt.
double InvestParm(int id) {
    std::ifstream in(fs::path(TYCOON_SOURCE_ROOT) / "data" / "invest.txt");
    std::string line;
    const std::regex row("\\{\"id\":" + std::to_string(id) + ",.*\"parm\":([0-9.]+)");
    std::smatch m;
    while (std::getline(in, line))
        if (std::regex_search(line, m, row)) return std::stod(m[1]);
    return NAN;
}

// A shown amount ("48.093K") as a number, by the unit marks of data/count.txt.
double Shown(const std::string& text) {
    std::map<std::string, int> marks;
    std::ifstream in(fs::path(TYCOON_SOURCE_ROOT) / "data" / "count.txt");
    std::string line;
    const std::regex row("\"mark\": *\"([^\"]*)\", *\"parm\": *(-?[0-9]+)");
    std::smatch m;
    while (std::getline(in, line))
        if (std::regex_search(line, m, row) && !marks.count(m[1])) marks[m[1]] = std::stoi(m[2]);
    const std::regex amount("^([0-9.]+)(.*)$");
    if (!std::regex_match(text, m, amount) || !marks.count(m[2])) return NAN;
    return std::stod(m[1]) * std::pow(1000.0, marks[m[2]]);
}

std::string Text(const driver_run::Output& o, int n) {
    for (const auto& j : o.lines)
        if (j.is_object() && j.contains("text") && n-- == 0) return j["text"].get<std::string>();
    return "";
}

bool Near(double got, double want, double rel = 2e-5) {
    return std::fabs(got - want) <= rel * std::fabs(want);
}

struct Banquet {
    const char* script;
    bool luxury;
};

class PartyValuesTest : public ::testing::TestWithParam<Banquet> {};

TEST_P(PartyValuesTest, ABanquetSavesWhatTheFormulasGive) {
    const Banquet b = GetParam();
    const fs::path script = fs::path(TYCOON_SOURCE_ROOT) / "tests" / "e2e" / (std::string(b.script) + ".script");
    const driver_run::Output o = driver_run::Run(
        script, b.script, std::string("--clock '2026-12-23 10:00:00' --seed 7 --lang Chinese") + (b.luxury ? " --ads instant" : ""));
    ASSERT_EQ(o.status, 0) << o.err;

    // Before: what the formulas start from (the first answers; the investments are bought).
    const double total = BigValue(o, "totalGold", 0);
    const double honor = BigValue(o, "honor", 0);
    const int count = static_cast<int>(Number(o, "partyCount", 0));
    const double totalRate = BigValue(o, "partyTotalRate", 0);
    const double extra[3] = {BigValue(o, "profitItemExtraProduct_0", 0), BigValue(o, "profitItemExtraProduct_1", 0),
                             BigValue(o, "profitItemExtraProduct_2", 0)};
    const double discounted = BigValue(o, "profitItemUpLvCost_0", 0);
    ASSERT_TRUE(total > 0 && honor > 0 && count == 1);

    const double getHonor = std::sqrt(total / 1e12) * (count + 1);
    const double rate = getHonor / (honor + 10.0) * 1.015 / std::pow(1.5, count) + 2.84;
    const double f = b.luxury ? rate * GlobalNumber("doubleParty") : rate;

    // After.
    EXPECT_EQ(BigValue(o, "gold", 0), 0.0);
    EXPECT_TRUE(Near(BigValue(o, "totalGold", 1), total));
    EXPECT_TRUE(Near(BigValue(o, "honor", 1), honor + getHonor)) << BigValue(o, "honor", 1);
    EXPECT_EQ(Number(o, "partyCount", 1), count + 1);
    EXPECT_TRUE(Near(BigValue(o, "partyGold", 0), total * GlobalNumber("cashForParty2")));
    EXPECT_TRUE(Near(BigValue(o, "partyTotalRate", 1), totalRate + f)) << BigValue(o, "partyTotalRate", 1);
    for (int k = 0; k < 3; ++k) {
        const std::string key = "profitItemExtraProduct_" + std::to_string(k);
        EXPECT_TRUE(Near(BigValue(o, key, 1), extra[k] * f)) << key << " " << BigValue(o, key, 1);
    }
    // Levels kept, investments reset, the discount given back exactly.
    EXPECT_EQ(Number(o, "profitItemLv_0", 1), Number(o, "profitItemLv_0", 0));
    EXPECT_EQ(Number(o, "profitItemLv_1", 1), Number(o, "profitItemLv_1", 0));
    EXPECT_EQ(driver_run::Entry(driver_run::Pref(o, "invest_0", 1), "invest_0Bool")->get<std::string>(), "False");
    EXPECT_EQ(driver_run::Entry(driver_run::Pref(o, "invest_1", 1), "invest_1Bool")->get<std::string>(), "False");
    EXPECT_EQ(BigValue(o, "investProduct_0", 1), 1.0);
    EXPECT_TRUE(Near(BigValue(o, "profitItemUpLvCost_0", 1), discounted / (1.0 - InvestParm(1)), 1e-5));

    // The shown income of a company: x f after the party, x10 more in the frenzy, back after a restart.
    const double before = Shown(Text(o, 0)), frenzy = Shown(Text(o, 2)), after = Shown(Text(o, 3));
    EXPECT_TRUE(Near(frenzy, before * f * 10.0, 2e-3)) << Text(o, 0) << " " << Text(o, 2);
    // The preview shows the ordinary factor; the luxury mark only after a luxury banquet.
    char shownRate[32];
    std::snprintf(shownRate, sizeof(shownRate), "x%.3f", rate);
    EXPECT_EQ(Text(o, 1), shownRate);
    if (b.luxury) {
        bool mark = false;
        for (const auto& j : o.lines)
            if (j.is_object() && j.value("path", "") == "//partyPanel/successPanel/card/double") mark = j["shown"];
        EXPECT_TRUE(mark);
    }
    EXPECT_TRUE(Near(after, before * f, 2e-3)) << Text(o, 3);
    EXPECT_TRUE(Near(BigValue(o, "profitItemExtraProduct_0", 2), extra[0] * f));
}

INSTANTIATE_TEST_SUITE_P(Banquets, PartyValuesTest,
                         ::testing::Values(Banquet{"party_values", false}, Banquet{"party_luxury", true}),
                         [](const ::testing::TestParamInfo<Banquet>& p) { return std::string(p.param.script); });

}  // namespace
