/*
 * Registers listeners with the static EventCenter, broadcasts events and compares the recorded
 * calls with the expected sequence. Each listener appends one line to a vector, so a single
 * comparison checks who ran, in what order and with which arguments. Between them the tests pin
 * down listener equality, adding and removing, signature checks, and what happens when listeners
 * change the chain or broadcast again while a broadcast is running. The chains outlive a test, so
 * the fixture clears them before and after each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BigNum.h"
#include "core/EventCenter.h"
#include "engine/Log.h"

namespace {

// Broadcast as an argument type of its own, to show that an enum is kept apart from int. Recorded
// as its number, so Next prints as 2 and Max as 3.
enum class UpLvType { One, Ten, Next, Max };

// Gives the plain functions and the captureless lambda below a place to record, as they have no
// object to hold a reference. Valid only between SetUp and TearDown.
std::vector<std::string>* g_calls = nullptr;

// Each method takes a different argument list and writes a distinct form of line. The vector is
// held by reference and must outlive the listener.
struct Listener {
    std::string name;
    std::vector<std::string>& calls;

    void OnEvent() { calls.push_back(name); }
    void OnOther() { calls.push_back(name + ".other"); }
    void OnInt(int value) { calls.push_back(name + ":" + std::to_string(value)); }
    void OnLevel(int id, int level) {
        calls.push_back(name + ":" + std::to_string(id) + "/" + std::to_string(level));
    }
    void OnMode(UpLvType mode) { calls.push_back(name + ":mode" + std::to_string(static_cast<int>(mode))); }
    // Takes its argument by const reference yet is registered as CallBack<Big>: the signature is
    // made of the plain value types.
    void OnGold(const Big& gold) {
        calls.push_back(name + ":" + std::to_string(gold[0]) + "e" + std::to_string(gold[1]));
    }
    void OnName(const std::string& text) { calls.push_back(name + ":" + text); }
    // The longest argument list used here, with every argument taken by value.
    void OnFive(int a, float b, std::string c, UpLvType d, Big e) {
        calls.push_back(name + ":" + std::to_string(a) + "," + std::to_string(b) + "," + c + "," +
                        std::to_string(static_cast<int>(d)) + "," + std::to_string(static_cast<int>(e[1])));
    }
    // Const, to show that a const method can be a listener too.
    void Look() const { calls.push_back(name + ".look"); }
};

void FreeListener(int value) {
    g_calls->push_back("free:" + std::to_string(value));
}
void OtherFreeListener(int value) {
    g_calls->push_back("other free:" + std::to_string(value));
}

class EventCenterTest : public ::testing::Test {
protected:
    // The sink captures this fixture, so TearDown has to take it out again before the fixture is
    // destroyed. Lines are kept as level, blank, text.
    void SetUp() override {
        EventCenter::Clear();
        g_calls = &calls;
        engine::Log::SetSink([this](const std::string& level, const std::string& line) {
            logged.push_back(level + " " + line);
        });
    }
    // Chains hold pointers to listeners that live in the fixture or in a test body, so they are
    // emptied here before a later test could broadcast into them.
    void TearDown() override {
        EventCenter::Clear();
        engine::Log::SetSink(nullptr);
        g_calls = nullptr;
    }
    // The message of the EventCenterError that `action` raises, or "" when it raises none.
    template <typename F>
    static std::string ErrorOf(F action) {
        // Only EventCenterError is turned into text; any other exception passes through and fails
        // the test.
        try {
            action();
        } catch (const EventCenterError& e) {
            return e.what();
        }
        return "";
    }

    // Declared before the listeners because members are built in order and both listeners bind to
    // this vector.
    std::vector<std::string> calls;
    std::vector<std::string> logged;
    Listener a{"a", calls};
    Listener b{"b", calls};
};

// Equality depends on the object and the method together, or on the function alone. Removal needs
// this: callers build a new CallBack to remove one they added earlier and keep no handle.
TEST_F(EventCenterTest, ListenersBuiltSeparatelyFromSameObjectAndMethodAreEqual) {
    EXPECT_TRUE(CallBack<>(&a, &Listener::OnEvent) == CallBack<>(&a, &Listener::OnEvent));
    EXPECT_FALSE(CallBack<>(&a, &Listener::OnEvent) == CallBack<>(&b, &Listener::OnEvent));
    EXPECT_FALSE(CallBack<>(&a, &Listener::OnEvent) == CallBack<>(&a, &Listener::OnOther));
    EXPECT_TRUE(CallBack<int>(&FreeListener) == CallBack<int>(&FreeListener));
    EXPECT_FALSE(CallBack<int>(&FreeListener) == CallBack<int>(&OtherFreeListener));
    // A free function and a method with the same argument type are different listeners.
    EXPECT_FALSE(CallBack<int>(&FreeListener) == CallBack<int>(&a, &Listener::OnInt));
    // The argument types may be deduced from the method.
    EXPECT_TRUE(CallBack(&a, &Listener::OnGold) == CallBack<Big>(&a, &Listener::OnGold));
    // A const method deduces the same empty argument list as one that isn't const.
    EXPECT_TRUE(CallBack(&a, &Listener::Look) == CallBack<>(&a, &Listener::Look));
}

// The chain is a list, not a set: adding the same listener twice gives two calls, and each removal
// takes away one of them.
TEST_F(EventCenterTest, RepeatedListenerRunsTwiceAndOneRemovalLeavesOne) {
    EventCenter::AddListener(EventType::UnlockCompany, CallBack<>(&a, &Listener::OnEvent));
    EventCenter::AddListener(EventType::UnlockCompany, CallBack<>(&a, &Listener::OnEvent));
    EventCenter::Broadcast(EventType::UnlockCompany);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a"}));

    calls.clear();
    EventCenter::RemoveListener(EventType::UnlockCompany, CallBack<>(&a, &Listener::OnEvent));
    EventCenter::Broadcast(EventType::UnlockCompany);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    EXPECT_TRUE(logged.empty());
}

TEST_F(EventCenterTest, ListenersRunInOrderAddedAndRemovalTakesTheLastEqualOne) {
    EventCenter::AddListener(EventType::UpLv, CallBack<int, int>(&a, &Listener::OnLevel));
    EventCenter::AddListener(EventType::UpLv, CallBack<int, int>(&b, &Listener::OnLevel));
    EventCenter::AddListener(EventType::UpLv, CallBack<int, int>(&a, &Listener::OnLevel));
    EventCenter::AddListener(EventType::UpLv, CallBack<int, int>(&b, &Listener::OnLevel));
    // The chain is a, b, a, b. Taking the last equal entry leaves a, b, b; taking the first would
    // leave b, a, b, which the check on the calls would show.
    EventCenter::RemoveListener(EventType::UpLv, CallBack<int, int>(&a, &Listener::OnLevel));
    EventCenter::Broadcast(EventType::UpLv, 3, 25);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:3/25", "b:3/25", "b:3/25"}));

    // Removing a listener that is not in the chain changes nothing and is not an error.
    calls.clear();
    Listener c{"c", calls};
    EventCenter::RemoveListener(EventType::UpLv, CallBack<int, int>(&c, &Listener::OnLevel));
    EventCenter::Broadcast(EventType::UpLv, 1, 2);
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_TRUE(logged.empty());
}

// An emptied chain is dropped with its signature. Broadcasting then does nothing, silently, while
// removing is reported in the log and does not throw.
TEST_F(EventCenterTest, RemovingTheOnlyListenerRemovesTheEvent) {
    EventCenter::AddListener(EventType::UpLv, CallBack<int, int>(&a, &Listener::OnLevel));
    EventCenter::RemoveListener(EventType::UpLv, CallBack<int, int>(&a, &Listener::OnLevel));
    EXPECT_FALSE(EventCenter::HasEvent(EventType::UpLv));

    EventCenter::Broadcast(EventType::UpLv, 1, 2);
    EXPECT_TRUE(calls.empty());

    EventCenter::RemoveListener(EventType::UpLv, CallBack<int, int>(&a, &Listener::OnLevel));
    // Differs from removing an unknown listener from a chain that still exists, which logs
    // nothing.
    EXPECT_EQ(logged, (std::vector<std::string>{"Error 移除监听错误：没有事件码UpLv"}));

    // With no entry any signature may start the chain again.
    EventCenter::AddListener(EventType::UpLv, CallBack<>(&a, &Listener::OnEvent));
    EventCenter::Broadcast(EventType::UpLv);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

// The first listener fixes the signature of an event. Adding, removing or broadcasting with
// another one throws before the chain is touched, as the count and the last broadcast confirm. The
// messages are compared word for word, type names included.
TEST_F(EventCenterTest, WrongSignaturesRaiseTheirMessagesAndChangeNothing) {
    EventCenter::AddListener(EventType::UpLv, CallBack<>(&a, &Listener::OnEvent));

    // An empty argument list is written as plain CallBack, without angle brackets.
    EXPECT_EQ(
        ErrorOf([&] { EventCenter::AddListener(EventType::UpLv, CallBack<int>(&a, &Listener::OnInt)); }),
        "尝试为事件UpLv添加不同类型的委托，当前事件所对应委托是CallBack，要添加的委托类型为CallBack<int>");
    EXPECT_EQ(ErrorOf([&] {
                  EventCenter::RemoveListener(EventType::UpLv, CallBack<int, int>(&a, &Listener::OnLevel));
              }),
              "移除监听错误：尝试为事件UpLv移除不同类型的委托，当前委托类型为CallBack，要移除的委托类型为Call"
              "Back<int, int>");
    EXPECT_EQ(ErrorOf([] { EventCenter::Broadcast(EventType::UpLv, 1); }),
              "广播事件错误：事件UpLv对应的委托有不同类型");
    EXPECT_EQ(EventCenter::ListenerCount(EventType::UpLv), 1u);
    EventCenter::Broadcast(EventType::UpLv);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));

    // Same arity, other argument types: still a different signature.
    EventCenter::AddListener(EventType::UpdateGold, CallBack<Big>(&a, &Listener::OnGold));
    // The int is not converted to Big: argument types must match exactly.
    EXPECT_EQ(ErrorOf([] { EventCenter::Broadcast(EventType::UpdateGold, 5); }),
              "广播事件错误：事件UpdateGold对应的委托有不同类型");
    // A matching first argument is not enough, since the number of arguments counts as well.
    EXPECT_EQ(ErrorOf([] {
                  EventCenter::Broadcast(EventType::UpdateGold, Big{1, 2}, 3);
              }),
              "广播事件错误：事件UpdateGold对应的委托有不同类型");
    // std::string is spelled "string" in the message, and Big keeps its short name.
    EXPECT_EQ(ErrorOf([&] {
                  EventCenter::AddListener(EventType::UpdateGold,
                                           CallBack<std::string>(&a, &Listener::OnName));
              }),
              "尝试为事件UpdateGold添加不同类型的委托，当前事件所对应委托是CallBack<Big>"
              "，要添加的委托类型为CallBack<string>");
    EXPECT_EQ(EventCenter::ListenerCount(EventType::UpdateGold), 1u);
    EXPECT_TRUE(logged.empty());
}

TEST_F(EventCenterTest, EverySignatureInUseCarriesItsArguments) {
    EventCenter::AddListener(EventType::ChangeLerpLv, CallBack<UpLvType>(&a, &Listener::OnMode));
    EventCenter::AddListener(EventType::UpdateGold, CallBack<Big>(&a, &Listener::OnGold));
    EventCenter::AddListener(EventType::UpdatePlayerName, CallBack<std::string>(&a, &Listener::OnName));
    EventCenter::AddListener(EventType::TaskSignIn, CallBack<int>(&FreeListener));
    // A captureless lambda is accepted where a function is, and it reaches the recorder through
    // g_calls.
    EventCenter::AddListener(EventType::TaskOpenExpress,
                             CallBack<int>([](int n) { g_calls->push_back("lambda:" + std::to_string(n)); }));
    EventCenter::AddListener(EventType::WinGame,
                             CallBack<int, float, std::string, UpLvType, Big>(&b, &Listener::OnFive));
    EventCenter::AddListener(EventType::ChangeAccelerate, CallBack<>(&a, &Listener::Look));

    EventCenter::Broadcast(EventType::ChangeLerpLv, UpLvType::Next);
    EventCenter::Broadcast(EventType::UpdateGold, Big{1.5f, 3});
    // A string literal finds the std::string signature, so callers need not wrap it as the next
    // line does.
    EventCenter::Broadcast(EventType::UpdatePlayerName, "王小明");
    EventCenter::Broadcast(EventType::UpdatePlayerName, std::string("Lee"));
    EventCenter::Broadcast(EventType::TaskSignIn, 1);
    EventCenter::Broadcast(EventType::TaskOpenExpress, 1);
    EventCenter::Broadcast(EventType::WinGame, 7, 0.5f, std::string("x"), UpLvType::Max, Big{2, 9});
    EventCenter::Broadcast(EventType::ChangeAccelerate);
    // std::to_string prints floats with six decimals, so Big{1.5f, 3} gives 1.500000e3.000000. In
    // the five-argument line, UpLvType::Max gives 3 and the second element of Big{2, 9} gives 9.
    EXPECT_EQ(calls, (std::vector<std::string>{"a:mode2", "a:1.500000e3.000000", "a:王小明", "a:Lee",
                                               "free:1", "lambda:1", "b:7,0.500000,x,3,9", "a.look"}));

    // 2 is the number behind UpLvType::Next, but an int is still refused where the enum is
    // expected.
    EXPECT_EQ(ErrorOf([] { EventCenter::Broadcast(EventType::ChangeLerpLv, 2); }),
              "广播事件错误：事件ChangeLerpLv对应的委托有不同类型");
    // The extra parentheses stop the macro from splitting the template arguments at their commas.
    EXPECT_EQ((CallBack<int, float, std::string, UpLvType, Big>::Name()),
              "CallBack<int, float, string, (anonymous namespace)::UpLvType, Big>");
}

// A broadcast works on the chain it began with. The first one starts with remover, a; during it
// the chain becomes a, late, yet a still runs and late waits. The second broadcast runs a, late.
TEST_F(EventCenterTest, BroadcastRunsTheChainAsItWasWhenItStarted) {
    struct SelfRemover {
        std::vector<std::string>& calls;
        Listener& late;
        void OnEvent() {
            calls.push_back("remover");
            // Compares equal to the callback added below, because it names the same object and
            // method.
            EventCenter::RemoveListener(EventType::FinishTarget, CallBack<>(this, &SelfRemover::OnEvent));
            EventCenter::AddListener(EventType::FinishTarget, CallBack<>(&late, &Listener::OnEvent));
        }
    };
    Listener late{"late", calls};
    SelfRemover remover{calls, late};
    EventCenter::AddListener(EventType::FinishTarget, CallBack<>(&remover, &SelfRemover::OnEvent));
    EventCenter::AddListener(EventType::FinishTarget, CallBack<>(&a, &Listener::OnEvent));

    EventCenter::Broadcast(EventType::FinishTarget);
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "a"}));
    calls.clear();
    EventCenter::Broadcast(EventType::FinishTarget);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "late"}));
}

// Here the whole entry disappears while its broadcast is running. b has already been removed when
// its turn comes and is still called, so a listener must stay alive until a running broadcast
// ends, even after its removal.
TEST_F(EventCenterTest, ListenerRemovingTheLastListenerStillFinishesTheBroadcast) {
    struct Closer {
        std::vector<std::string>& calls;
        Listener& other;
        void OnEvent() {
            calls.push_back("closer");
            EventCenter::RemoveListener(EventType::WatchedAd, CallBack<>(&other, &Listener::OnEvent));
            EventCenter::RemoveListener(EventType::WatchedAd, CallBack<>(this, &Closer::OnEvent));
        }
    };
    Closer closer{calls, b};
    EventCenter::AddListener(EventType::WatchedAd, CallBack<>(&closer, &Closer::OnEvent));
    EventCenter::AddListener(EventType::WatchedAd, CallBack<>(&b, &Listener::OnEvent));
    EventCenter::Broadcast(EventType::WatchedAd);
    EXPECT_EQ(calls, (std::vector<std::string>{"closer", "b"}));
    EXPECT_FALSE(EventCenter::HasEvent(EventType::WatchedAd));
}

// A listener may broadcast other events, or the same one, and each inner broadcast finishes before
// the outer one goes on.
TEST_F(EventCenterTest, BroadcastsNest) {
    struct Relay {
        std::vector<std::string>& calls;
        int depth = 0;
        void OnLevel(int id, int level) {
            calls.push_back("relay:" + std::to_string(id));
            EventCenter::Broadcast(EventType::TaskCompanyLevelUp, id, 1);
            // Lets only the first call broadcast again; without this limit the relay would call
            // itself forever.
            if (++depth == 1)
                EventCenter::Broadcast(EventType::UpLv, id + 100, level);  // the same event again
            calls.push_back("relay done:" + std::to_string(id));
        }
    };
    Relay relay{calls};
    EventCenter::AddListener(EventType::UpLv, CallBack<int, int>(&relay, &Relay::OnLevel));
    EventCenter::AddListener(EventType::UpLv, CallBack<int, int>(&a, &Listener::OnLevel));
    EventCenter::AddListener(EventType::TaskCompanyLevelUp, CallBack<int, int>(&b, &Listener::OnLevel));

    EventCenter::Broadcast(EventType::UpLv, 0, 5);
    // relay:0 triggers b:0/1 and then the inner UpLv with id 100. That one runs relay, b and a in
    // full, without a third round because depth is now 2. Only then does the outer call end, and a
    // gets 0/5 last.
    EXPECT_EQ(calls, (std::vector<std::string>{"relay:0", "b:0/1", "relay:100", "b:100/1", "relay done:100",
                                               "a:100/5", "relay done:0", "a:0/5"}));
}

}  // namespace
