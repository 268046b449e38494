/*
 * Turns the JSON records of the data tables into typed structs and refuses a record whose fields
 * are missing, of the wrong kind or outside the limits checked here. ForEachRecord reads a table
 * and passes each line's JSON to a callback, which can build its struct with the matching
 * FromJson. Those functions fetch fields through the small typed readers at the top, which report
 * a problem by throwing DataTableError with the field's name. ForEachRecord catches that and adds
 * the table and line. Global differs: it keeps its parameter as text and parses it only when a
 * reader asks for a number or list.
 */
#include "core/ConfigRecords.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "core/DataTable.h"

using nlohmann::json;

namespace {

// Being noreturn, it lets a reader such as ToInt end on a call to it without a return value.
[[noreturn]] void Fail(const char* field, const std::string& why) {
    throw DataTableError(std::string("field \"") + field + "\": " + why);
}

// An explicit null counts as missing. The reference points into `j`, so it is valid only as long
// as that object is.
const json& Field(const json& j, const char* field) {
    auto it = j.find(field);
    if (it == j.end() || it->is_null()) Fail(field, "missing");
    return *it;
}

int ToInt(const json& v, const char* field) {
    if (v.is_number_integer()) {
        // Read at 64 bits so the range can be tested before narrowing: 3000000000 is reported
        // instead of wrapping to a negative int.
        const auto value = v.get<long long>();
        if (value < INT32_MIN || value > INT32_MAX) Fail(field, "integer out of range");
        return static_cast<int>(value);
    }
    // 3.0 is accepted as 3; 3.5 is not an integer.
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // The size is tested before the cast because converting a double outside int's range is
        // undefined behaviour. 2147483648.0 is a whole number but fails this test and falls
        // through to the error below.
        if (std::floor(d) == d && std::fabs(d) < 2147483648.0) return static_cast<int>(d);
    }
    Fail(field, "expected an integer, got " + v.dump());
}

float ToFloat(const json& v, const char* field) {
    if (!v.is_number()) Fail(field, "expected a number, got " + v.dump());
    // 1e39 would turn into an infinity and every sum with it into "inf".
    const float f = v.get<float>();
    if (!std::isfinite(f)) Fail(field, "too large for a float: " + v.dump());
    return f;
}

int Int(const json& j, const char* field) {
    return ToInt(Field(j, field), field);
}
float Float(const json& j, const char* field) {
    return ToFloat(Field(j, field), field);
}

std::string String(const json& j, const char* field) {
    const json& v = Field(j, field);
    if (!v.is_string()) Fail(field, "expected a text, got " + v.dump());
    return v.get<std::string>();
}

// An empty array passes and gives an empty vector; callers that need a certain length check it
// themselves. One bad element rejects the whole field.
std::vector<int> IntArray(const json& j, const char* field) {
    const json& v = Field(j, field);
    if (!v.is_array()) Fail(field, "expected an array, got " + v.dump());
    std::vector<int> out;
    for (const json& e : v) out.push_back(ToInt(e, field));
    return out;
}

// Takes the value itself, not the record as IntArray does, so that ItemLv can pass an optional
// field it has already looked up.
std::vector<float> FloatArray(const json& v, const char* field) {
    if (!v.is_array()) Fail(field, "expected an array, got " + v.dump());
    std::vector<float> out;
    for (const json& e : v) out.push_back(ToFloat(e, field));
    return out;
}

std::vector<std::string> StringArray(const json& j, const char* field) {
    const json& v = Field(j, field);
    if (!v.is_array()) Fail(field, "expected an array, got " + v.dump());
    std::vector<std::string> out;
    for (const json& e : v) {
        if (!e.is_string()) Fail(field, "expected texts, got " + e.dump());
        out.push_back(e.get<std::string>());
    }
    return out;
}

// The pair is stored as written in the table, without going through BigNum::Sort, so a mantissa
// outside [1, 1000) stays as it is.
Big BigField(const json& j, const char* field) {
    const std::vector<float> v = FloatArray(Field(j, field), field);
    if (v.size() != 2) Fail(field, "a big number is [mantissa, exponent]");
    return {v[0], v[1]};
}

// An optional target row: absent or null is no target; present it is four integers.
std::vector<int> CampField(const json& j, const char* field) {
    auto it = j.find(field);
    if (it == j.end() || it->is_null()) return {};
    // Only absence or null means no target; an empty array reaches the length check below and is
    // refused.
    std::vector<int> row = IntArray(j, field);
    if (row.size() != 4) Fail(field, "a target is [level, company, kind, factor]");
    return row;
}

// Accepts one decimal integer with optional blanks around it and leaves `out` untouched on
// failure. "12 " gives 12, while "12a" stops at the letter and fails, as do "1.5" and an empty
// text.
bool ParseInt(const std::string& text, int& out) {
    const char* begin = text.c_str();
    while (*begin == ' ') ++begin;
    if (*begin == '\0') return false;
    char* end = nullptr;
    // strtol sets errno on overflow but does not reset it on success, so a stale ERANGE would
    // reject a good number. The explicit int limits are needed as well where long is wider than
    // int.
    errno = 0;
    const long value = std::strtol(begin, &end, 10);
    while (*end == ' ') ++end;
    if (*end != '\0' || errno == ERANGE || value < INT32_MIN || value > INT32_MAX) return false;
    out = static_cast<int>(value);
    return true;
}

bool ParseFloat(const std::string& text, float& out) {
    const char* begin = text.c_str();
    while (*begin == ' ') ++begin;
    if (*begin == '\0') return false;
    char* end = nullptr;
    const float value = std::strtof(begin, &end);
    while (*end == ' ') ++end;
    // No errno is needed here: an overflow comes back as infinity, which isfinite refuses together
    // with the words "inf" and "nan" that strtof accepts.
    if (*end != '\0' || !std::isfinite(value)) return false;
    out = value;
    return true;
}

}  // namespace

Language Language::FromJson(const json& j) {
    return {Int(j, "id"), String(j, "note")};
}

Global Global::FromJson(const json& j) {
    Global g;
    g.key = String(j, "key");
    // Values are texts, but a plain number in the file reads as its text.
    const json& v = Field(j, "param1");
    if (v.is_string())
        g.param1 = v.get<std::string>();
    else if (v.is_number())
        g.param1 = v.dump();
    else
        Fail("param1", "expected a text, got " + v.dump());
    return g;
}

// Parsing happens at each call, not at load, so a malformed value shows up only when it is first
// read. The error therefore names the key, since the table line is no longer known.
int Global::AsInt() const {
    int value = 0;
    if (!ParseInt(param1, value))
        throw DataTableError("global " + key + ": \"" + param1 + "\" is not an integer");
    return value;
}

float Global::AsFloat() const {
    float value = 0;
    if (!ParseFloat(param1, value))
        throw DataTableError("global " + key + ": \"" + param1 + "\" is not a number");
    return value;
}

// Gives one part more than there are '#' signs, so the result is never empty: "10#20" gives "10"
// and "20", "10#" gives "10" and an empty part, and an empty text gives one empty part. The list
// readers below throw on such an empty part.
std::vector<std::string> Global::Split() const {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t hash = param1.find('#', start);
        parts.push_back(param1.substr(start, hash == std::string::npos ? std::string::npos : hash - start));
        if (hash == std::string::npos) break;
        start = hash + 1;
    }
    return parts;
}

std::vector<int> Global::AsIntList() const {
    std::vector<int> out;
    for (const std::string& part : Split()) {
        int value = 0;
        if (!ParseInt(part, value))
            throw DataTableError("global " + key + ": \"" + param1 + "\" is not a list of integers");
        out.push_back(value);
    }
    return out;
}

std::vector<float> Global::AsFloatList() const {
    std::vector<float> out;
    for (const std::string& part : Split()) {
        float value = 0;
        if (!ParseFloat(part, value))
            throw DataTableError("global " + key + ": \"" + param1 + "\" is not a list of numbers");
        out.push_back(value);
    }
    return out;
}

Conversion ConversionFromJson(const json& j) {
    Conversion c;
    c.id = Int(j, "id");
    c.mark = String(j, "mark");
    c.parm = Int(j, "parm");
    return c;
}

ItemLv ItemLv::FromJson(const json& j) {
    ItemLv r;
    r.id = Int(j, "id");
    r.name = Int(j, "name");
    r.head = String(j, "head");
    r.backdrop = String(j, "backdrop");
    r.unlock = BigField(j, "unlock");
    r.levelUp = Float(j, "levelUp");
    r.outputUp = BigField(j, "outputUp");
    r.initialSpeed = Int(j, "initialSpeed");
    // Absent, null and an empty array all leave the vector empty, meaning no gift; anything else
    // must be a full pair.
    if (auto it = j.find("hongbao"); it != j.end() && !it->is_null()) {
        r.hongbao = FloatArray(*it, "hongbao");
        if (!r.hongbao.empty() && r.hongbao.size() != 2)
            Fail("hongbao", "a big number is [mantissa, exponent]");
    }
    // A factor of exactly 1 is refused too, as the price would then stay flat.
    if (r.levelUp <= 1) Fail("levelUp", "prices must grow (above 1)");
    if (r.initialSpeed <= 0) Fail("initialSpeed", "a cycle lasts at least one second");
    return r;
}

// The pointer array is rebuilt on each call because it holds addresses inside this object; making
// it static would tie every Target to the first one asked. The returned reference lives as long as
// the Target. A bad index throws std::out_of_range, not DataTableError, as it is the caller's
// mistake and not the table's.
const std::vector<int>& Target::Camp(int k) const {
    const std::vector<int>* camps[] = {&camp0, &camp1, &camp2, &camp3, &camp4, &camp5,
                                       &camp6, &camp7, &camp8, &camp9, &camp10};
    if (k < 0 || k > 10) throw std::out_of_range("target ladder " + std::to_string(k));
    return *camps[k];
}

Target Target::FromJson(const json& j) {
    Target r;
    r.id = Int(j, "id");
    r.camp0 = CampField(j, "camp0");
    r.camp1 = CampField(j, "camp1");
    r.camp2 = CampField(j, "camp2");
    r.camp3 = CampField(j, "camp3");
    r.camp4 = CampField(j, "camp4");
    r.camp5 = CampField(j, "camp5");
    r.camp6 = CampField(j, "camp6");
    r.camp7 = CampField(j, "camp7");
    r.camp8 = CampField(j, "camp8");
    r.camp9 = CampField(j, "camp9");
    r.camp10 = CampField(j, "camp10");
    return r;
}

// Only the kind of each value is checked; `type` and `compId` are stored without testing that they
// mean something.
Invest Invest::FromJson(const json& j) {
    Invest r;
    r.id = Int(j, "id");
    r.compId = Int(j, "compId");
    r.type = Int(j, "type");
    r.parm = Float(j, "parm");
    r.amount = BigField(j, "amount");
    return r;
}

Achievement Achievement::FromJson(const json& j) {
    Achievement r;
    r.id = Int(j, "id");
    r.desc = Int(j, "desc");
    r.condition = Int(j, "condition");
    r.page = Int(j, "page");
    r.type = Int(j, "type");
    r.name = Int(j, "name");
    r.picUnlock = String(j, "picUnlock");
    r.compId = Int(j, "compId");
    r.parm = Int(j, "parm");
    return r;
}

Billboard Billboard::FromJson(const json& j) {
    Billboard r;
    r.id = Int(j, "id");
    r.name = Int(j, "name");
    r.assets = BigField(j, "assets");
    r.title = Int(j, "title");
    r.synopsis = Int(j, "synopsis");
    r.desc = Int(j, "desc");
    r.price = BigField(j, "price");
    r.logo = String(j, "logo");
    r.build = String(j, "build");
    r.banner = String(j, "banner");
    r.awardMoney = Int(j, "awardMoney");
    r.awardBrick = Int(j, "awardBrick");
    return r;
}

// Filled by position, so the order must follow the struct's fields: swapping the two ints would
// still compile.
Item Item::FromJson(const json& j) {
    return {Int(j, "id"), Int(j, "name"), String(j, "pic")};
}

Street Street::FromJson(const json& j) {
    Street r;
    r.id = Int(j, "id");
    r.name = IntArray(j, "name");
    r.pic = StringArray(j, "pic");
    r.cost = IntArray(j, "cost");
    r.count = IntArray(j, "count");
    r.award = IntArray(j, "award");
    r.coldDown = Int(j, "coldDown");
    // The names set the number of levels and the other four arrays are measured against it, so one
    // level index is valid in all five.
    const size_t levels = r.name.size();
    if (levels == 0) Fail("name", "a building has at least one level");
    if (r.pic.size() != levels || r.cost.size() != levels || r.count.size() != levels ||
        r.award.size() != levels)
        Fail("name", "name, pic, cost, count and award need one entry per level");
    for (int c : r.cost)
        if (c <= 0) Fail("cost", "every level needs at least one brick");
    return r;
}

FuncUnlock FuncUnlock::FromJson(const json& j) {
    FuncUnlock r;
    r.id = Int(j, "id");
    r.function = Int(j, "function");
    r.title = Int(j, "title");
    r.desc1 = Int(j, "desc1");
    r.desc2 = Int(j, "desc2");
    return r;
}

Recruitment Recruitment::FromJson(const json& j) {
    Recruitment r;
    r.id = Int(j, "id");
    r.name = Int(j, "name");
    r.type = Int(j, "type");
    r.desc = Int(j, "desc");
    r.buffType = Int(j, "buffType");
    r.parm = Int(j, "parm");
    r.price = Int(j, "price");
    r.number = Int(j, "number");
    r.pic = String(j, "pic");
    return r;
}

Express Express::FromJson(const json& j) {
    Express r;
    r.id = Int(j, "id");
    r.name = Int(j, "name");
    r.pic = String(j, "pic");
    r.comp = Int(j, "comp");
    r.type = Int(j, "type");
    r.parm = Int(j, "parm");
    return r;
}

Title Title::FromJson(const json& j) {
    Title r;
    r.id = Int(j, "id");
    r.name = Int(j, "name");
    r.level = Int(j, "level");
    r.income = BigField(j, "income");
    return r;
}

// Positional as well; name1 and name2 are both texts, so exchanging them would go unnoticed by the
// compiler.
Name Name::FromJson(const json& j) {
    return {Int(j, "id"), String(j, "name1"), String(j, "name2")};
}

RandomReward RandomReward::FromJson(const json& j) {
    RandomReward r;
    r.id = Int(j, "id");
    r.compId = Int(j, "compId");
    r.type = Int(j, "type");
    r.desc = Int(j, "desc");
    r.parm = Int(j, "parm");
    r.pic = String(j, "pic");
    return r;
}

// `param` is required for every goal type, so a goal that does not concern a company must still
// carry it.
FinalAim FinalAim::FromJson(const json& j) {
    FinalAim r;
    r.id = Int(j, "id");
    r.type = Int(j, "type");
    r.goalTitle = Int(j, "goalTitle");
    r.goal = Int(j, "goal");
    r.desc = Int(j, "desc");
    r.goalDesc = Int(j, "goalDesc");
    r.number = BigField(j, "number");
    r.awardType = Int(j, "awardType");
    r.awardMoney = Int(j, "awardMoney");
    r.pic = String(j, "pic");
    r.param = Int(j, "param");
    return r;
}

DailyTask DailyTask::FromJson(const json& j) {
    DailyTask r;
    r.id = Int(j, "id");
    r.desc = Int(j, "desc");
    r.parm = IntArray(j, "parm");
    // The length is tested first, which keeps the two index reads within the array. Equal bounds
    // pass.
    if (r.parm.size() != 2 || r.parm[0] > r.parm[1])
        Fail("parm", "a goal range is [low, high) with low <= high");
    r.awardMoney = Int(j, "awardMoney");
    r.awardBrick = Int(j, "awardBrick");
    r.pic = String(j, "pic");
    r.type = Int(j, "type");
    r.compId = Int(j, "compId");
    return r;
}

TradeWar TradeWar::FromJson(const json& j) {
    TradeWar r;
    r.id = Int(j, "id");
    r.project = Int(j, "project");
    r.name1 = Int(j, "name1");
    r.pic1 = String(j, "pic1");
    r.battle2_1 = Int(j, "battle2_1");
    r.name2 = Int(j, "name2");
    r.pic2 = String(j, "pic2");
    r.battle2_2 = Int(j, "battle2_2");
    r.upDesc1 = Int(j, "upDesc1");
    r.upDesc2 = Int(j, "upDesc2");
    r.upDesc3 = Int(j, "upDesc3");
    r.downDesc1 = Int(j, "downDesc1");
    r.downDesc2 = Int(j, "downDesc2");
    r.downDesc3 = Int(j, "downDesc3");
    r.ask = Int(j, "ask");
    return r;
}

ECRandomName ECRandomName::FromJson(const json& j) {
    return {Int(j, "id"), String(j, "name")};
}

ECReward ECReward::FromJson(const json& j) {
    ECReward r;
    r.id = Int(j, "id");
    r.rank = IntArray(j, "rank");
    // Both ends belong to the range, so [3, 3] is the single place 3.
    if (r.rank.size() != 2 || r.rank[0] > r.rank[1]) Fail("rank", "a place range is [first, last]");
    r.awardCash = Int(j, "awardCash");
    r.awardGold = Int(j, "awardGold");
    return r;
}

// A step that keeps the previous texts must spell out a `desc` of 0; leaving the field out is an
// error.
GuideForm GuideForm::FromJson(const json& j) {
    GuideForm r;
    r.step = Int(j, "step");
    r.desc = Int(j, "desc");
    r.posx = Int(j, "posx");
    r.posy = Int(j, "posy");
    r.type = Int(j, "type");
    return r;
}

void ForEachRecord(const std::string& resourceName, const std::function<void(const json&)>& record) {
    for (const DataTableLine& line : ReadDataTable(resourceName)) {
        try {
            record(line.value);
        } catch (const std::exception& e) {
            throw DataTableError("data table " + resourceName + " line " + std::to_string(line.lineNumber) +
                                 ": " + e.what());
        }
    }
}
