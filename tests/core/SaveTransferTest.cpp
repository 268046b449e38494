// The carried save file: what goes out comes back bit for bit, and a damaged or foreign file is
// refused whole, with a reason naming what is wrong.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include <nlohmann/json.hpp>

#include "core/SaveTransfer.h"

using engine::PrefStore;
using json = nlohmann::json;

namespace {
// The three builders leave the value fields of the other kinds at zero or empty. SameBits compares
// those fields as well, so an imported entry has to carry the same neutral values to count as
// equal.
PrefStore::Entry Int(const std::string& n, int v) { return {n, PrefStore::Kind::Int, v, 0.0f, ""}; }
PrefStore::Entry Float(const std::string& n, float v) { return {n, PrefStore::Kind::Float, 0, v, ""}; }
PrefStore::Entry Text(const std::string& n, const std::string& v) { return {n, PrefStore::Kind::String, 0, 0.0f, v}; }

// Values that a careless round trip would change: both int limits, the smallest subnormal float,
// negative zero, the largest float, text with quotes, a newline, a backslash and non-ASCII
// characters, an empty string, and digits too long for an int. The cases below edit these entries
// by name, so renaming one means changing them too.
std::vector<PrefStore::Entry> Sample() {
    // An array is stored as a length entry plus one entry per element, whose name is the array's
    // name with the index appended: Project_xgoldFloatArray holds 2, and its elements end in 0 and
    // 1.
    return {Int("firstGame", 1),
            Int("Project_xprofitItemLv_0", std::numeric_limits<int>::min()),
            Int("Project_xprofitItemLv_1", std::numeric_limits<int>::max()),
            Int("Project_xgoldFloatArray", 2),
            Float("Project_xgoldFloatArray0", 1.2345678f),
            Float("Project_xgoldFloatArray1", std::numeric_limits<float>::denorm_min()),
            Float("Project_xspeed", -0.0f),
            Float("Project_xhuge", std::numeric_limits<float>::max()),
            Text("Project_xplayerName", "大亨 \"Row\"\n\\ tab\t"),
            Text("Project_xmusicOnBool", "True"),
            Int("Project_xlistStringArray", 1),
            Text("Project_xlistStringArray0", ""),
            Text("Project_xbig", "123456789012345678901234567890")};
}

// The file with its entries changed by `edit` and the checksum made right again, so only the
// edited part is wrong.
std::string Edited(const std::function<void(json&)>& edit) {
    // The checksum is taken over the compact dump of the entries, while the file itself is written
    // with an indent of 2, so layout is not part of the sum. Without the new checksum every edited
    // case would stop at the checksum error and never reach the rule it is meant to break.
    json file = json::parse(SaveTransfer::Export(Sample()));
    edit(file["entries"]);
    file["checksum"] = SaveTransfer::Checksum(file["entries"].dump());
    return file.dump(2);
}

// Returns a reference into the array, so an assignment through it edits the file in place; use it
// before the array grows or shrinks. An unknown name throws, so a misspelt case fails loudly
// instead of testing an unedited file.
json& At(json& entries, const std::string& name) {
    for (auto& e : entries)
        if (e["name"] == name) return e;
    throw std::out_of_range(name);
}

// Stops at the first match, because erasing from the array invalidates the iterator the loop would
// go on to use. A name that is absent leaves the array as it was.
void Erase(json& entries, const std::string& name) {
    for (auto it = entries.begin(); it != entries.end(); ++it)
        if ((*it)["name"] == name) return void(entries.erase(it));
}

bool SameBits(const PrefStore::Entry& a, const PrefStore::Entry& b) {
    // The float is compared byte by byte because == would treat -0.0f and 0.0f as equal, and the
    // sample holds a negative zero that must keep its sign.
    return a.name == b.name && a.kind == b.kind && a.intValue == b.intValue &&
           std::memcmp(&a.floatValue, &b.floatValue, sizeof(float)) == 0 && a.stringValue == b.stringValue;
}
}  // namespace

TEST(SaveTransferTest, AnExportedSaveImportsBitForBitAndExportsTheSameFileAgain) {
    const std::string file = SaveTransfer::Export(Sample());
    const SaveTransfer::ImportResult back = SaveTransfer::Import(file, Sample());
    ASSERT_TRUE(back.ok) << back.error;
    ASSERT_EQ(back.entries.size(), Sample().size());
    // Entries are searched for rather than compared by position, so the import may return them in
    // another order. The sample's names are distinct, so the equal sizes checked above rule out
    // extra entries once each wanted one is found.
    for (const auto& want : Sample()) {
        bool found = false;
        for (const auto& got : back.entries) found = found || SameBits(want, got);
        EXPECT_TRUE(found) << want.name;
    }
    // Comparing the whole text also pins down the entry order and number formatting of the export,
    // which must not depend on the order the import returned.
    EXPECT_EQ(SaveTransfer::Export(back.entries), file);
    // Into an empty save as well: kinds then come from the file and its encodings.
    EXPECT_TRUE(SaveTransfer::Import(file, {}).ok);
}

TEST(SaveTransferTest, DamagedOrForeignFilesAreRefusedNamingWhatIsWrong) {
    const std::string good = SaveTransfer::Export(Sample());
    std::string flipped = good;
    // 2147483647 becomes 1147483647, which is still valid JSON and still fits an int, so the
    // checksum is what has to notice the change.
    flipped[flipped.find("2147483647")] = '1';  // a digit changed in transit
    // The version and format cases change the header only. Entries and checksum still agree, so
    // the refusal has to come from the header field itself.
    json future = json::parse(good);
    future["version"] = SaveTransfer::formatVersion + 1;
    json foreign = json::parse(good);
    foreign["format"] = "something-else";
    // The reason is a fragment that must occur somewhere in the error, so the wording around it is
    // free to change. The number cases sit just where a silent conversion would lose something:
    // 4294967296 is 2^32 and would wrap to 0 in 32 bits, and 0.1 as a double has more digits than
    // a float can keep.
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    } cases[] = {
        {"cut short", good.substr(0, good.size() / 2), "not readable JSON"},
        {"empty", "", "not readable JSON"},
        {"a digit changed", flipped, "checksum does not match"},
        {"a newer format", future.dump(), "newer game"},
        {"another program's file", foreign.dump(), "not a saved game"},
        {"an int saved as text", Edited([](json& e) { At(e, "Project_xprofitItemLv_0") = {{"name", "Project_xprofitItemLv_0"}, {"text", "5"}}; }),
         "\"Project_xprofitItemLv_0\" should be an int (as the save holds it), the file has a text"},
        {"an int past 32 bits", Edited([](json& e) { At(e, "Project_xprofitItemLv_0")["int"] = 4294967296LL; }), "out of range for an int"},
        {"a fraction as int", Edited([](json& e) { At(e, "Project_xprofitItemLv_0")["int"] = 1.5; }), "should be a whole number"},
        {"a float no float holds", Edited([](json& e) { At(e, "Project_xgoldFloatArray0")["float"] = 0.1; }), "not a value a float holds exactly"},
        {"a float past the float range", Edited([](json& e) { At(e, "Project_xgoldFloatArray0")["float"] = 1e300; }), "not a value a float holds"},
        {"a huge array length", Edited([](json& e) { At(e, "Project_xgoldFloatArray")["int"] = 2000000000; }), "array length out of range"},
        {"an element missing", Edited([](json& e) { Erase(e, "Project_xgoldFloatArray0"); }), "element 0 is missing"},
        {"a bool that is neither", Edited([](json& e) { At(e, "Project_xmusicOnBool")["text"] = "yes"; }), "should be True or False"},
        {"two kinds in one entry", Edited([](json& e) { At(e, "Project_xprofitItemLv_0")["float"] = 1.0; }), "exactly one of int, float or text"},
        {"a name the game never writes", Edited([](json& e) { e.push_back({{"name", "x"}, {"int", 1}}); }),
         "not a name the game writes"},
        {"a name twice", Edited([](json& e) { e.push_back(At(e, "Project_xspeed")); }), "appears twice"},
        {"no started game", Edited([](json& e) { Erase(e, "firstGame"); }), "no started game"},
    };
    for (const Case& c : cases) {
        // The sample is also passed as the current save, which is where the expected kind comes
        // from when an int arrives as text.
        const SaveTransfer::ImportResult r = SaveTransfer::Import(c.text, Sample());
        EXPECT_FALSE(r.ok) << c.what;
        // A refused file hands back no entries at all, so a caller cannot apply the part that was
        // read before the error.
        EXPECT_TRUE(r.entries.empty()) << c.what;
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << c.what << ": " << r.error;
    }
}

TEST(SaveTransferTest, NonFiniteFloatsGoOutAsTextAndAreRefusedByName) {
    auto entries = Sample();
    // JSON has no number for NaN, so the export has to write it in another form. Importing into an
    // empty save means no stored entry tells that this name should be a float, yet the refusal
    // must still name it.
    entries.push_back(Float("Project_xbroken", std::numeric_limits<float>::quiet_NaN()));
    const SaveTransfer::ImportResult r = SaveTransfer::Import(SaveTransfer::Export(entries), {});
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("\"Project_xbroken\" should be a finite number"), std::string::npos) << r.error;
}
