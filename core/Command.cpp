/*
 * Routes panel commands to their handlers through one process-wide registry pointer. Building a
 * registry makes it the target of SendCommand, RegisterCommand appends handlers to the list of a
 * command, and ExecuteCommand calls them one after another before it returns. The lists hold plain
 * pointers that are not deleted here, so a handler has to outlive the registry's last use of it.
 */
#include "core/Command.h"

#include <fmt/core.h>

#include "engine/Log.h"

CommandRegistry* CommandRegistry::instance = nullptr;

const char* CommandName(Command cmd) {
    switch (cmd) {
        case Command::OpenPanel: return "OpenPanel";
        case Command::ClosePanel: return "ClosePanel";
        case Command::WaitOpenPanel: return "WaitOpenPanel";
    }
    return "Unknown";
}

CommandRegistry::CommandRegistry() {
    instance = this;
}

CommandRegistry::~CommandRegistry() {
    // A newer registry may have taken over the pointer; clearing it unconditionally would cut that
    // one off.
    if (instance == this) instance = nullptr;
}

void CommandRegistry::RegisterCommand(Command cmd, ICommand* command) {
    auto it = commandDic.find(cmd);
    if (it == commandDic.end()) {
        commandDic[cmd].push_back(command);
        return;
    }
    for (ICommand* existing : it->second) {
        if (existing == command) {
            engine::Log::Error(fmt::format("Repeat Register : {}\nObject :{}", CommandName(cmd),
                                           static_cast<const void*>(command)));
            return;
        }
    }
    it->second.push_back(command);
}

void CommandRegistry::ExecuteCommand(const Notifier& notifier) {
    auto it = commandDic.find(notifier.cmd);
    if (it == commandDic.end()) return;
    // A handler may register another; run the list as it stood.
    const std::vector<ICommand*> handlers = it->second;
    for (ICommand* handler : handlers) handler->Execute(notifier);
}

void SendCommand(const Notifier& notifier) {
    if (CommandRegistry::instance) CommandRegistry::instance->ExecuteCommand(notifier);
}
