#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Events.h"
#include "economy/EconomyEvents.h"
#include "engine/Log.h"

namespace {

// Test-only events in a block of their own.
struct Scored : Event<EventId(3990, 0), int, std::string> {};
struct Paid : Event<EventId(3990, 1), Big> {};
struct Pinged : Event<EventId(3990, 2)> {};

struct Hearer {
    std::vector<std::string>* calls;
    void OnScored(int points, const std::string& who) { calls->push_back(who + ":" + std::to_string(points)); }
    void OnPaid(const Big& amount) { calls->push_back("paid " + std::to_string(amount[0])); }
    void OnPinged() { calls->push_back("ping"); }
    void OnDouble(double) {}
    void OnLong(long, std::string) {}
    void OnIntOnly(int) {}
};

// Whether the calls compile: every wrong type is refused at compile time.
template <class E, class... A>
concept CanEmit = requires(A... a) { Emit<E>(a...); };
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

class EventsTest : public ::testing::Test {
protected:
    void SetUp() override { EventCenter::Clear(); }
    void TearDown() override { EventCenter::Clear(); }
    std::vector<std::string> calls;
};

TEST_F(EventsTest, ListenersHearTheirEventAndGoWithTheirOwner) {
    Hearer a{&calls};
    {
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
    Emit<Scored>(1, "bob");
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(EventsTest, ClearRemovesOnlyItsOwnAndSurvivesABusCleared) {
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
    engine::Log::SetSink([&logged](const std::string&, const std::string& line) { logged.push_back(line); });
    EventCenter::Clear();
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
        for (size_t j = i + 1; j < blocks.size(); ++j) EXPECT_GE(std::abs(blocks[i] - blocks[j]), 100);
    }
}

}  // namespace
