#pragma once

#include <map>
#include <vector>

namespace engine {
class Node;
}

// The panel commands of the command registry.
enum class Command { OpenPanel = 0, ClosePanel = 1, WaitOpenPanel = 2 };

const char* CommandName(Command cmd);

// A command and the scene object it concerns (the panel, for the three panel commands).
struct Notifier {
    explicit Notifier(Command command) : cmd(command) {}
    Notifier(Command command, engine::Node* panel) : cmd(command), body(panel) {}
    Command cmd;
    engine::Node* body = nullptr;
};

class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute(const Notifier& notifier) = 0;
};

// The command registry: handlers by command, run in the order they registered. The root object
// of the running game (app/Controller) is the registry; the newest registry built is `instance`,
// so screens send their commands without knowing the shell.
class CommandRegistry {
public:
    CommandRegistry();
    virtual ~CommandRegistry();
    CommandRegistry(const CommandRegistry&) = delete;
    CommandRegistry& operator=(const CommandRegistry&) = delete;

    static CommandRegistry* instance;

    std::map<Command, std::vector<ICommand*>> commandDic;

    // A handler registered twice for one command is logged and kept once.
    void RegisterCommand(Command cmd, ICommand* command);
    void ExecuteCommand(const Notifier& notifier);
};

// Sends the command to the registry of the running game (nothing happens without one).
void SendCommand(const Notifier& notifier);
