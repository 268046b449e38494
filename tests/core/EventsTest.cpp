/*
 * Checks the typed event bus in three ways. Static assertions prove that emitting or listening
 * with wrong argument types does not compile; fixture tests follow events from Emit through
 * Subscriptions to a recording listener and check that listeners leave with their owner. The last
 * tests read the event declarations out of the game's headers with regular expressions, turn each
 * into an id and look for clashes. The bus is shared static state, so the fixture clears it around
 * each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "core/Events.h"
#include "economy/EconomyEvents.h"
#include "engine/Log.h"

namespace {

// Test-only events in a block of their own.
struct Scored : Event<EventId(3990, 0), int, std::string> {};
// Shares its block with the other two test events, so the offset has to differ: two events with
// one id would reach each other's listeners.
struct Paid : Event<EventId(3990, 1), Big> {};
struct Pinged : Event<EventId(3990, 2)> {};

// Writes each call it hears as text into a vector owned by the test, so one comparison covers the
// order and the arguments. OnDouble, OnLong and OnIntOnly do nothing; the assertions below need
// just their signatures.
struct Hearer {
    std::vector<std::string>* calls;
    void OnScored(int points, const std::string& who) { calls->push_back(who + ":" + std::to_string(points)); }
    // std::to_string prints a floating-point value with six decimals, so an amount of {2, 0} is
    // recorded as "paid 2.000000".
    void OnPaid(const Big& amount) { calls->push_back("paid " + std::to_string(amount[0])); }
    void OnPinged() { calls->push_back("ping"); }
    void OnDouble(double) {}
    void OnLong(long, std::string) {}
    void OnIntOnly(int) {}
};

// Whether the calls compile: every wrong type is refused at compile time.
template <class E, class... A>
concept CanEmit = requires(A... a) { Emit<E>(a...); };
// The expression inside requires is checked but not run, so no listener is registered here. M is
// the type of a member function pointer, which lets the assertions pass decltype(&Hearer::...).
template <class E, class M>
concept CanListen = requires(Subscriptions s, Hearer h, M m) { s.Listen<E>(&h, m); };

static_assert(CanEmit<Scored, int, std::string>);
static_assert(CanEmit<Scored, int, const char*>, "a string literal is a std::string");
static_assert(!CanEmit<Scored, float, std::string>, "no conversion from float");
static_assert(!CanEmit<Scored, long, std::string>, "no conversion from long");
static_assert(!CanEmit<Scored, int>, "too few");
static_assert(!CanEmit<Scored, int, std::string, int>, "too many");
static_assert(CanEmit<Paid, Big>);
static_assert(!CanEmit<Paid, float>);
static_assert(CanEmit<Pinged>);
static_assert(!CanEmit<Pinged, int>);
static_assert(CanEmit<Events::UpLv, int, int>);
static_assert(!CanEmit<Events::ChangeLerpLv, int>, "the mode, not its number");
static_assert(CanEmit<Events::ChangeLerpLv, UpLvType>);

static_assert(CanListen<Scored, decltype(&Hearer::OnScored)>);
static_assert(!CanListen<Scored, decltype(&Hearer::OnLong)>);
static_assert(!CanListen<Scored, decltype(&Hearer::OnIntOnly)>);
static_assert(!CanListen<Paid, decltype(&Hearer::OnDouble)>);
static_assert(CanListen<Paid, decltype(&Hearer::OnPaid)>);
static_assert(CanListen<Pinged, decltype(&Hearer::OnPinged)>);
static_assert(!CanListen<Pinged, decltype(&Hearer::OnIntOnly)>);

// Listeners sit in static state that outlives a test. Clearing before and after keeps a leftover
// listener from writing into a calls vector that is already destroyed.
class EventsTest : public ::testing::Test {
protected:
    void SetUp() override { EventCenter::Clear(); }
    void TearDown() override { EventCenter::Clear(); }
    std::vector<std::string> calls;
};

TEST_F(EventsTest, ListenersHearTheirEventAndGoWithTheirOwner) {
    Hearer a{&calls};
    {
        // The inner block exists to end the life of subs before the listener counts are read; its
        // destructor is what removes the three listeners.
        Subscriptions subs;
        subs.Listen<Scored>(&a, &Hearer::OnScored);
        subs.Listen<Paid>(&a, &Hearer::OnPaid);
        subs.Listen<Pinged>(&a, &Hearer::OnPinged);
        EXPECT_EQ(subs.Count(), 3u);
        Emit<Scored>(7, "ann");
        Emit<Paid>(Big{2, 0});
        Emit<Pinged>();
        EXPECT_EQ(calls, (std::vector<std::string>{"ann:7", "paid 2.000000", "ping"}));
    }
    // The owner is gone: nothing is left on the bus.
    EXPECT_EQ(EventCenter::ListenerCount(Scored::id), 0u);
    EXPECT_EQ(EventCenter::ListenerCount(Paid::id), 0u);
    EXPECT_EQ(EventCenter::ListenerCount(Pinged::id), 0u);
    // With no listener left this adds nothing, so calls keeps the three entries from inside the
    // block.
    Emit<Scored>(1, "bob");
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(EventsTest, ClearRemovesOnlyItsOwnAndSurvivesABusCleared) {
    // Two owners listen to the same event, so a Clear that removed by event id instead of by owner
    // would leave a count of 0 rather than 1.
    Hearer a{&calls}, b{&calls};
    Subscriptions first, second;
    first.Listen<Pinged>(&a, &Hearer::OnPinged);
    second.Listen<Pinged>(&b, &Hearer::OnPinged);
    first.Clear();
    EXPECT_EQ(EventCenter::ListenerCount(Pinged::id), 1u);
    Emit<Pinged>();
    EXPECT_EQ(calls.size(), 1u);

    // The bus dropped everything first (a restart): the owner going later logs nothing.
    std::vector<std::string> logged;
    // The sink holds a reference to logged, so it has to be taken off again before logged goes out
    // of scope.
    engine::Log::SetSink([&logged](const std::string&, const std::string& line) { logged.push_back(line); });
    EventCenter::Clear();
    // Its listener is already gone from the bus at this point, yet the owner still has to forget
    // it: its count drops to 0 without a log line.
    second.Clear();
    engine::Log::SetSink(nullptr);
    EXPECT_TRUE(logged.empty());
    EXPECT_EQ(second.Count(), 0u);
}

TEST_F(EventsTest, NewIdsComeFromTheSubsystemBlocks) {
    EXPECT_EQ(static_cast<int>(EventId(EventIds::street, 1)), 3001);
    EXPECT_EQ(static_cast<int>(Events::GoldChanged::id), EventIds::economy);
    // The blocks do not overlap the first events nor each other.
    const std::vector<int> blocks = {EventIds::street,   EventIds::progression, EventIds::activities,
                                     EventIds::tutorial, EventIds::economy,     EventIds::dailyPlay,
                                     EventIds::screens};
    for (size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_GE(blocks[i], 3000);
        // A block is 100 ids wide, so starts at least 100 apart cannot share an id: 3000 to 3099,
        // then 3100 at the earliest.
        for (size_t j = i + 1; j < blocks.size(); ++j) EXPECT_GE(std::abs(blocks[i] - blocks[j]), 100);
    }
}

}  // namespace

// Every event the game declares, read from the sources: no id declared twice, no offset outside
// its subsystem's block.
namespace {

struct Declared {
    std::string where;  // "economy/EconomyEvents.h: GoldChanged"
    int id;
    int offset;  // within its block; -1 for the first events
};

// Keeps the first owner of each id in seen and reports later ones against it, in declaration
// order. One event can give two faults, one for its offset and one for its id.
std::vector<std::string> CheckEventIds(const std::vector<Declared>& events) {
    std::vector<std::string> faults;
    std::map<int, std::string> seen;
    for (const Declared& e : events) {
        // The offset -1 passes because events numbered by EventType belong to no block.
        if (e.offset >= 100 || e.offset < -1) faults.push_back(e.where + ": offset " + std::to_string(e.offset) + " outside its block");
        const auto [it, fresh] = seen.emplace(e.id, e.where);
        if (!fresh) faults.push_back(e.where + ": id " + std::to_string(e.id) + " already taken by " + it->second);
    }
    return faults;
}

// Works on source text, not on compiled types: first it maps enumerator names and block names to
// their numbers, then it resolves each Event declaration in the headers through those two maps.
std::vector<Declared> ReadDeclaredEvents(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    const auto read = [](const fs::path& p) {
        std::ifstream in(p);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    std::map<std::string, int> firstIds, blocks;
    const std::string types = read(root / "core/EventType.h");
    // Only enumerators with a written number get into the map; an event that uses another one
    // comes out as unknown below.
    const std::regex enumerator(R"((\w+)\s*=\s*(\d+))");
    for (auto it = std::sregex_iterator(types.begin(), types.end(), enumerator); it != std::sregex_iterator(); ++it)
        firstIds[(*it)[1]] = std::stoi((*it)[2]);
    const std::string events = read(root / "core/Events.h");
    const std::regex block(R"(constexpr int (\w+) = (\d+);)");
    for (auto it = std::sregex_iterator(events.begin(), events.end(), block); it != std::sregex_iterator(); ++it)
        blocks[(*it)[1]] = std::stoi((*it)[2]);

    std::vector<Declared> out;
    // Group 2 is filled for the EventType form, groups 3 and 4 for the block form; the branch
    // below tells them apart by whether group 2 matched.
    const std::regex decl(R"(struct (\w+)\s*:\s*Event<\s*(?:EventType::(\w+)|EventId\(\s*EventIds::(\w+)\s*,\s*(\d+)\s*\)))");
    for (const char* folder : {"core", "platform", "screens", "economy", "street", "progression", "activities", "tutorial", "app"}) {
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (entry.path().extension() != ".h") continue;
            // Declarations only, not the examples in comments.
            const std::string text = std::regex_replace(read(entry.path()), std::regex("//[^\n]*"), "");
            const std::string file = fs::relative(entry.path(), root).generic_string();
            for (auto it = std::sregex_iterator(text.begin(), text.end(), decl); it != std::sregex_iterator(); ++it) {
                const std::smatch& m = *it;
                Declared d{file + ": " + m[1].str(), -1, -1};
                if (m[2].matched) {
                    // An unknown name gives a negative id instead of an exception, so the test can
                    // name the declaration at fault. In the block form, offset 5 in an unknown
                    // block gives -995, still below 0.
                    d.id = firstIds.count(m[2]) ? firstIds[m[2]] : -1000;
                } else {
                    d.offset = std::stoi(m[4]);
                    d.id = (blocks.count(m[3]) ? blocks[m[3]] : -1000) + d.offset;
                }
                out.push_back(d);
            }
        }
    }
    return out;
}

TEST(EventIds, TheCheckerFindsATakenIdAndAnOffsetOutsideItsBlock) {
    const std::vector<Declared> events = {
        {"a.h: First", 3000, 0}, {"b.h: Second", 3001, 1}, {"c.h: Again", 3000, 0}, {"d.h: Far", 3150, 150}, {"e.h: Old", 2, -1}};
    EXPECT_EQ(CheckEventIds(events), (std::vector<std::string>{"c.h: Again: id 3000 already taken by a.h: First",
                                                               "d.h: Far: offset 150 outside its block"}));
}

TEST(EventIds, EveryDeclaredEventHasAnIdOfItsOwn) {
    const std::vector<Declared> events = ReadDeclaredEvents(TYCOON_SOURCE_ROOT);
    // Without this, a wrong source root would give an empty list, and an empty list has no clashes
    // to find.
    ASSERT_GE(events.size(), 10u) << "the declarations were not found under " << TYCOON_SOURCE_ROOT;
    for (const Declared& e : events) EXPECT_GE(e.id, 0) << e.where << ": unknown id or block";
    const std::vector<std::string> faults = CheckEventIds(events);
    std::string all;
    for (const std::string& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << all;
}

}  // namespace
