#pragma once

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
    virtual void Excute(const Notifier& notifier) = 0;
};
