/*
 * Refuses to start the game on faulty data: Run goes through the global parameters, the counted
 * tables, the exponent table and the templates, in that order. The first fault throws and ends the
 * run, so later ones show up only after it is mended. The model must already be filled, because
 * the counted tables and the backdrops are taken from it. The global parameters are instead read
 * again as raw lines, which lets a message name the line at fault.
 */
#include "core/TableCheck.h"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>

#include "core/DataTable.h"
#include "core/Model.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"

namespace {

// How a parameter's text must read: one number, or a list of them split at '#'.
enum class Shape { Int, Float, IntList, FloatList, Big };

// What one parameter must look like. For a Big the range applies to the mantissa and count is not
// used, since two parts are required anyway; for a list a count of -1 accepts any length, as
// "streetLvUp" does.
struct Need {
    const char* key;
    Shape shape;
    double min, max;
    int count = 0;  // list length; 0 for single values
};

// An upper bound for values without a tighter one; it stays below 2147483647, the largest 32-bit
// int.
constexpr double kBig = 1e9;

// Every named parameter the game reads, with the range the rules work in.
const Need kGlobals[] = {
    {"achievementBuff", Shape::Int, 1, 1000},
    {"battleChangeLimit", Shape::FloatList, 0, 1, 2},
    {"battleProvoke", Shape::IntList, 0, kBig, 2},
    {"firstBattle", Shape::IntList, 0, kBig, 2},
    {"battleCostLife", Shape::Int, 0, 1000},
    {"battleLifeMax", Shape::Int, 1, 1000},
    {"battlePickUpTime", Shape::Int, 1, kBig},
    {"lifeCost", Shape::Int, 0, kBig},
    {"battleGold", Shape::Int, 0, kBig},
    {"battleIncomeUp", Shape::Float, 0, 1000},
    {"battleFail", Shape::IntList, 0, kBig, 2},
    {"battleVictor", Shape::IntList, 0, kBig, 2},
    {"cashForParty1", Shape::Big, 0, 1e6},
    {"cashForParty2", Shape::Int, 0, kBig},
    {"cashCDperMinute", Shape::Int, 0, kBig},
    {"dailyCash1", Shape::IntList, 0, kBig, 2},
    {"dailyCash2", Shape::IntList, 0, kBig, 2},
    {"doubleIncome", Shape::Int, 1, 1e7},
    {"doubleIncomeMax", Shape::Int, 1, 1e8},
    {"doubleParty", Shape::Int, 1, 1000},
    {"partyCD", Shape::Int, 0, kBig},
    {"eCompetitionBattle", Shape::IntList, 0, kBig, 2},
    {"eCompetitionEnroll", Shape::IntList, 0, kBig, 2},
    {"firstStartTime", Shape::IntList, 0, 59, 2},
    {"eCompetitionNumber", Shape::Int, 1, 10000},
    {"startTime", Shape::Int, 0, 23},
    {"expressOpen", Shape::Int, 0, kBig},
    {"guideAwardStep", Shape::Int, 1, 10000},
    {"guideFinished", Shape::Int, 1, 10000},
    {"guideMaxStep", Shape::Int, 1, 10000},
    {"incomeCd", Shape::Int, 1, kBig},
    {"incomeTime", Shape::Int, 1, kBig},
    {"speedUpPrice", Shape::Int, 0, kBig},
    {"offlineIncomeMin", Shape::Int, 0, kBig},
    {"offlineIncomeMax", Shape::Int, 1, kBig},
    {"rankGold", Shape::FloatList, 0, 1000, 2},
    {"signinBill", Shape::Int, 0, kBig},
    {"signinIncome", Shape::Int, 0, kBig},
    {"streetAd", Shape::Float, 0, 1000},
    {"streetAwardColdDown", Shape::Int, 0, kBig},
    {"streetAwardCash", Shape::IntList, 0, kBig, 2},
    {"streetAwardGold", Shape::IntList, 0, kBig, 2},
    {"streetLvUp", Shape::IntList, 1, kBig, -1},
    {"titleReward", Shape::IntList, 0, kBig, 2},
    {"upgradeType", Shape::Int, 1, 10000},
};

// When the path cannot be resolved and comes back empty, the table name stands in for it, so the
// message still points somewhere.
std::string Where(const std::string& table, int line) {
    const std::string path = engine::Resources::ResolvePath(table);
    return fmt::format("data table {} ({}) line {}", table, path.empty() ? table : path, line);
}

// Throws in place of returning, so the checks below can go on after a call to it as if the field
// had passed.
[[noreturn]] void Refuse(const std::string& where, const std::string& field, const std::string& why) {
    throw DataTableError(where + ", field \"" + field + "\": " + why);
}

// A number written in a parameter: the whole text must be one finite number.
bool ReadNumber(const std::string& text, double& out) {
    // Both cases would slip past strtod: it skips leading blanks, and on an empty text it stops at
    // the start, which is also the end, and yields 0.
    if (text.empty() || text.find_first_of(" \t\n") != std::string::npos) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    // Stopping short of the end means trailing characters, as in "12abc". The finite test turns
    // away "inf", "nan" and numbers too large for a double, such as "1e999".
    return end == text.c_str() + text.size() && std::isfinite(out);
}

// Splits the text by shape, checks the number of parts, then checks each part as a number, for
// wholeness and for range. For "cashForParty1" the text "1.5#2" gives mantissa 1.5, tested against
// 0 to 1e6, and exponent 2, which must be whole and is tested against its own bounds.
void CheckGlobal(const Need& need, const std::string& text, const std::string& where) {
    const std::string field = fmt::format("param1 of \"{}\"", need.key);
    std::vector<std::string> parts;
    if (need.shape == Shape::Int || need.shape == Shape::Float) {
        parts.push_back(text);
    } else {
        size_t from = 0;
        // Yields at least one part, and keeps empty ones: "10#" gives "10" and "", and the empty
        // part is then refused as not a number.
        for (;;) {
            const size_t hash = text.find('#', from);
            parts.push_back(text.substr(from, hash == std::string::npos ? std::string::npos : hash - from));
            if (hash == std::string::npos) break;
            from = hash + 1;
        }
    }
    // A count of -1 turns into a huge size here, which does no harm because the length is compared
    // only when count is not negative.
    const size_t wanted = need.shape == Shape::Big ? 2 : static_cast<size_t>(need.count);
    if ((need.shape != Shape::Int && need.shape != Shape::Float) && need.count >= 0 && parts.size() != wanted)
        Refuse(where, field, fmt::format("expected {} values split by '#', got \"{}\"", wanted, text));
    for (size_t i = 0; i < parts.size(); ++i) {
        double v = 0;
        if (!ReadNumber(parts[i], v)) Refuse(where, field, fmt::format("\"{}\" is not a number", parts[i]));
        const bool whole = need.shape == Shape::Int || need.shape == Shape::IntList ||
                           (need.shape == Shape::Big && i == 1);
        if (whole && v != std::floor(v)) Refuse(where, field, fmt::format("\"{}\" is not a whole number", parts[i]));
        // A big number is mantissa#exponent; the range is the mantissa's, the exponent is a
        // power of one thousand within the unit marks.
        const double lo = need.shape == Shape::Big && i == 1 ? 0 : need.min;
        const double hi = need.shape == Shape::Big && i == 1 ? 680 : need.max;
        if (v < lo || v > hi) Refuse(where, field, fmt::format("{} is outside {} to {}", parts[i], lo, hi));
    }
}

// Gathers the rows by key first and then walks kGlobals, so the order of lines in the table does
// not matter and rows that kGlobals does not name are passed over. If a key occurs twice, the
// later line is the one checked.
void CheckGlobals() {
    const std::string table = "Data/global";
    std::map<std::string, std::pair<int, std::string>> rows;  // key -> line, text
    for (const DataTableLine& row : ReadDataTable(table)) {
        auto key = row.value.find("key");
        auto param = row.value.find("param1");
        if (key == row.value.end() || !key->is_string()) continue;  // the record parser names these
        // A missing param1 becomes an empty text, which CheckGlobal then refuses. A JSON number is
        // turned into its text, so 5 and "5" are checked alike.
        std::string text = param == row.value.end() ? "" : param->is_string() ? param->get<std::string>()
                                                                               : param->dump();
        rows[key->get<std::string>()] = {row.lineNumber, text};
    }
    for (const Need& need : kGlobals) {
        auto it = rows.find(need.key);
        if (it == rows.end()) {
            const std::string path = engine::Resources::ResolvePath(table);
            throw DataTableError(fmt::format("data table {} ({}): no line with key \"{}\"", table, path, need.key));
        }
        CheckGlobal(need, it->second.second, Where(table, it->second.first));
    }
    // This comparison has to follow the loop, which has by now refused a missing row or a text
    // that is not a number. Equal limits pass.
    const auto& lo = rows.at("offlineIncomeMin");
    if (std::stod(lo.second) > std::stod(rows.at("offlineIncomeMax").second))
        Refuse(Where(table, lo.first), "param1 of \"offlineIncomeMin\"", "larger than offlineIncomeMax");
}

// Records are kept by id; the companies and street buildings are counted 0, 1, 2, ... and the
// game walks them by that count.
template <class Record>
void CheckCounted(const std::string& table, const std::map<int, Record>& dic, bool needOne) {
    // The map is walked in ascending id order, so comparing with a running count finds the first
    // gap: ids 0, 1, 3 stop at 3 while 2 is expected, and the message names 2 as missing.
    if (needOne && dic.empty()) {
        throw DataTableError(fmt::format("data table {} ({}): has no rows; the game needs at least one", table,
                                         engine::Resources::ResolvePath(table)));
    }
    int expected = 0;
    for (const auto& [id, record] : dic) {
        if (id != expected) {
            throw DataTableError(fmt::format("data table {} ({}): field \"id\": ids must run 0, 1, 2, ...; {} is missing",
                                             table, engine::Resources::ResolvePath(table), expected));
        }
        ++expected;
    }
}

// Loads templates from three sources: the files found under Prefabs, the fixed list of needed
// names, and the backdrop of each company in the model.
void CheckTemplates(const Model& model) {
    // Every template the game ships must read, whichever screen builds it.
    namespace fs = std::filesystem;
    const fs::path prefabs = fs::path(engine::Resources::Root()) / "assets" / "Prefabs";
    std::error_code ec;
    // The error code keeps a missing or unreadable folder from throwing here; the walk just ends,
    // and the loads by name below still run.
    for (auto it = fs::recursive_directory_iterator(prefabs, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        fs::path relative = it->path().lexically_relative(prefabs);
        relative.replace_extension();
        engine::Templates::Load("Prefabs/" + relative.generic_string());
    }
    // The walk sees only files that exist, so a template that is absent altogether comes to light
    // by asking for it by name.
    for (const std::string& name : TableCheck::NeededTemplates()) engine::Templates::Load(name);
    for (const auto& [id, company] : model.itemLvDic) {
        const std::string name = "Prefabs/ProfitBg/" + company.backdrop;
        // Asked before loading so that the message can name the table, the field and the company
        // id that point to the absent template.
        if (!engine::Resources::Exists(name)) {
            throw engine::TemplateError(fmt::format("data table Data/upgrade ({}): field \"backdrop\" of id {}: no template {}",
                                                    engine::Resources::ResolvePath("Data/upgrade"), id, name));
        }
        engine::Templates::Load(name);
    }
}

}  // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<std::string>& TableCheck::NeededTemplates() {
    static const std::vector<std::string> names = {
        "Prefabs/loadingPanel",      "Prefabs/gamePanel",        "Prefabs/profitItem",
        "Prefabs/profitItemLock",    "Prefabs/getMoneyBtn",      "Prefabs/offlinePanel",
        "Prefabs/mask",              "Prefabs/dropWarn",         "Prefabs/rainWarn",
        "Prefabs/rewardWarn",        "Prefabs/wordWarn",         "Prefabs/NX/accelPanel",
        "Prefabs/NX/horseRaceLampWarnTip", "Prefabs/Effect/costCurrency", "Prefabs/Effect/currencyParticle",
        "Prefabs/Effect/goldRain",   "Prefabs/Effect/moneyRain", "Prefabs/Ads/policyPage",
        "Prefabs/Ads/sponsoredVideo", "Prefabs/saveBanner",
    };
    return names;
}

void TableCheck::Run(const Model& model) {
    CheckGlobals();
    // An empty company table is refused, while an empty street table passes.
    CheckCounted("Data/upgrade", model.itemLvDic, true);
    CheckCounted("Data/street", model.streetDic, false);
    if (model.conversionDic.count(0) == 0) {
        throw DataTableError(fmt::format("data table Data/count ({}): field \"parm\": no row for exponent 0",
                                         engine::Resources::ResolvePath("Data/count")));
    }
    CheckTemplates(model);
}
