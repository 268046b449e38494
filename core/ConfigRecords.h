#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/BigNum.h"

// One record class per data table, all fields public and filled by name from one JSON object of
// the table's line. A text id is a key of Model::lanDic, a sprite a key of Model::spriteDic, a big
// number a two-float array. Every listed field is required unless its comment says "optional";
// a missing field or a value of the wrong kind throws DataTableError naming the field (the loader
// adds the table and the line).

struct Language {
    int id = 0;
    std::string note;
    static Language FromJson(const nlohmann::json& j);
};

// A named parameter; readers parse `param1` as an int, a float or a "#"-separated list.
struct Global {
    std::string key;
    std::string param1;
    static Global FromJson(const nlohmann::json& j);

    int AsInt() const;                       // throws when param1 is not an integer
    float AsFloat() const;                   // throws when param1 is not a number
    std::vector<std::string> Split() const;  // param1 split at '#'
    std::vector<int> AsIntList() const;      // every part an integer, else throws
    std::vector<float> AsFloatList() const;
};

// Conversion (one unit mark of "Data/count") lives in core/BigNum.h.
Conversion ConversionFromJson(const nlohmann::json& j);

// One company.
struct ItemLv {
    int id = 0;
    int name = 0;                // text id
    std::string head;            // sprite
    std::string backdrop;        // template under "Prefabs/ProfitBg/"
    Big unlock{0, 0};            // price of the first level
    float levelUp = 1;           // price growth per level
    Big outputUp{0, 0};          // output per level per cycle
    int initialSpeed = 1;        // cycle length in seconds at speed factor 1
    std::vector<float> hongbao;  // optional: red-envelope gift [mantissa, exponent]; empty = none
    static ItemLv FromJson(const nlohmann::json& j);
};

// One row of the target table; each campK is optional, present as four ints
// (level, company index, kind, factor), empty when absent.
struct Target {
    int id = 0;
    std::vector<int> camp0, camp1, camp2, camp3, camp4, camp5, camp6, camp7, camp8, camp9, camp10;
    const std::vector<int>& Camp(int k) const;  // k in 0..10
    static Target FromJson(const nlohmann::json& j);
};

struct Invest {
    int id = 0;
    int compId = 0;  // a value that is no company id means every company
    int type = 0;    // 1 output multiplier, 2 upgrade discount, 3 honor increase
    float parm = 0;
    Big amount{0, 0};  // price
    static Invest FromJson(const nlohmann::json& j);
};

struct Achievement {
    int id = 0;
    int desc = 0;  // text id of a format filled with the goal
    int condition = 0;
    int page = 0;
    int type = 0;  // EventType counted (1001..1009)
    int name = 0;  // text id
    std::string picUnlock;
    int compId = 0;
    int parm = 0;
    static Achievement FromJson(const nlohmann::json& j);
};

// One rich-list rival.
struct Billboard {
    int id = 0;
    int name = 0;
    Big assets{0, 0};
    int title = 0;
    int synopsis = 0;
    int desc = 0;
    Big price{0, 0};
    std::string logo, build, banner;
    int awardMoney = 0;
    int awardBrick = 0;
    static Billboard FromJson(const nlohmann::json& j);
};

struct Item {
    int id = 0;
    int name = 0;
    std::string pic;
    static Item FromJson(const nlohmann::json& j);
};

// One street building; the arrays hold one entry per level.
struct Street {
    int id = 0;
    std::vector<int> name;         // text ids
    std::vector<std::string> pic;  // sprites under "SpriteDynamic/"
    std::vector<int> cost;         // bricks per level
    std::vector<int> count;        // people per level
    std::vector<int> award;        // seconds of income per level
    int coldDown = 0;
    static Street FromJson(const nlohmann::json& j);
};

struct FuncUnlock {
    int id = 0;
    int function = 0, title = 0, desc1 = 0, desc2 = 0;  // text ids
    static FuncUnlock FromJson(const nlohmann::json& j);
};

// One invitation offer.
struct Recruitment {
    int id = 0;
    int name = 0, type = 0, desc = 0;  // text ids
    int buffType = 0;                  // 1 part-time, 2 full-time
    int parm = 0;
    int price = 0;
    int number = 0;
    std::string pic;
    static Recruitment FromJson(const nlohmann::json& j);
};

// One delivery article.
struct Express {
    int id = 0;
    int name = 0;
    std::string pic;
    int comp = 0;  // company index, 10 = all companies
    int type = 0;  // 1 income factor, 2 levels
    int parm = 0;
    static Express FromJson(const nlohmann::json& j);
};

struct Title {
    int id = 0;
    int name = 0;
    int level = 0;
    Big income{0, 0};
    static Title FromJson(const nlohmann::json& j);
};

struct Name {
    int id = 0;
    std::string name1, name2;
    static Name FromJson(const nlohmann::json& j);
};

struct RandomReward {
    int id = 0;
    int compId = 0;
    int type = 0;  // 1 levels, 2 gold
    int desc = 0;
    int parm = 0;
    std::string pic;
    static RandomReward FromJson(const nlohmann::json& j);
};

// One rich goal.
struct FinalAim {
    int id = 0;
    int type = 0;                                         // 0..6
    int goalTitle = 0, goal = 0, desc = 0, goalDesc = 0;  // text ids
    Big number{0, 0};
    int awardType = 0;
    int awardMoney = 0;
    std::string pic;
    int param = 0;  // company index for company goals
    static FinalAim FromJson(const nlohmann::json& j);
};

struct DailyTask {
    int id = 0;
    int desc = 0;
    std::vector<int> parm;  // goal range [low, high)
    int awardMoney = 0;
    int awardBrick = 0;
    std::string pic;
    int type = 0;  // EventType counted (2000..2009)
    int compId = 0;
    static DailyTask FromJson(const nlohmann::json& j);
};

// One trade-war project.
struct TradeWar {
    int id = 0;
    int project = 0;
    int name1 = 0;
    std::string pic1;
    int battle2_1 = 0;
    int name2 = 0;
    std::string pic2;
    int battle2_2 = 0;
    int upDesc1 = 0, upDesc2 = 0, upDesc3 = 0;
    int downDesc1 = 0, downDesc2 = 0, downDesc3 = 0;
    int ask = 0;
    static TradeWar FromJson(const nlohmann::json& j);
};

struct ECRandomName {
    int id = 0;
    std::string name;
    static ECRandomName FromJson(const nlohmann::json& j);
};

struct ECReward {
    int id = 0;
    std::vector<int> rank;  // first and last 0-based place
    int awardCash = 0;
    int awardGold = 0;
    static ECReward FromJson(const nlohmann::json& j);
};

// One tutorial step of "Data/guide" (read by the tutorial itself).
struct GuideForm {
    int step = 0;
    int desc = 0;  // text id; 0 keeps the previous texts
    int posx = 0, posy = 0;
    int type = 0;
    static GuideForm FromJson(const nlohmann::json& j);
};

// Reads the table "Data/<name>" and hands every record line to `record` in file order. Any
// error, from the line's JSON or from the record mapping, is rethrown as a DataTableError that
// names the table and the line.
void ForEachRecord(const std::string& resourceName, const std::function<void(const nlohmann::json&)>& record);
