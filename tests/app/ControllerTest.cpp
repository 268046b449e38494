/*
 * Checks how Controller registers commands, runs their handlers and collects debug messages. Small
 * handlers record each call and a temporary log sink records warnings, so the tests can compare
 * exact counts and order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Controller.h"
#include "engine/Log.h"

namespace {
struct CountingCommand : ICommand {
    std::vector<Command> seen;
    void Execute(const Notifier& n) override { seen.push_back(n.cmd); }
};

// The sink holds a pointer to this object, so the destructor must remove it before the lines are
// gone; otherwise later logging would write into a dead object.
struct LogCapture {
    std::vector<std::string> lines;
    LogCapture() {
        engine::Log::SetSink([this](const std::string&, const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() { engine::Log::SetSink(nullptr); }
};
}  // namespace

TEST(CommandRegistry, RepeatRegistrationIsLoggedOnceAndRunsOnce) {
    Controller c;
    CountingCommand handler;
    LogCapture log;
    c.RegisterCommand(Command::OpenPanel, &handler);
    c.RegisterCommand(Command::OpenPanel, &handler);
    ASSERT_EQ(log.lines.size(), 1u);
    // rfind with position 0 tests for a prefix, leaving the text after "Object :" open.
    EXPECT_EQ(log.lines[0].rfind("Repeat Register : OpenPanel\nObject :", 0), 0u) << log.lines[0];
    c.ExecuteCommand(Notifier(Command::OpenPanel));
    EXPECT_EQ(handler.seen.size(), 1u);
}

TEST(CommandRegistry, HandlersRunInOrderAndUnknownCommandsAreIgnored) {
    Controller c;
    std::vector<int> order;
    struct Tagged : ICommand {
        std::vector<int>* out;
        int tag;
        Tagged(std::vector<int>* o, int t) : out(o), tag(t) {}
        void Execute(const Notifier&) override { out->push_back(tag); }
    } first(&order, 1), second(&order, 2);
    c.RegisterCommand(Command::ClosePanel, &first);
    c.RegisterCommand(Command::ClosePanel, &second);
    c.ExecuteCommand(Notifier(Command::ClosePanel));
    c.ExecuteCommand(Notifier(Command::WaitOpenPanel));  // nobody handles it
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(CommandRegistry, DebugMessagesPutTheNewestFirst) {
    Controller c;
    c.ShowMsg("first");
    c.ShowMsg("second");
    // Each message goes in front of the earlier text, so "second" leads.
    EXPECT_EQ(c.info, "     second     \n\r          first     \n\r     ");
}
