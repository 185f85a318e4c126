/*
 * Keeps one table of script commands and one key check for the whole process, which ScriptRunner
 * asks while it plays a line.
 */
#include "platform/window/ScriptCommandRegistry.h"

#include <map>

namespace Window {

namespace {

struct Registry {
    // std::less<> lets Find search by string_view without building a string.
    std::map<std::string, ScriptCommandRegistry::Command, std::less<>> commands;
    ScriptCommandRegistry::KeyCheck keyCheck;
};

Registry& R() {
    static Registry r;
    return r;
}

}  // namespace

void ScriptCommandRegistry::Register(std::string name, Command command) {
    R().commands[std::move(name)] = std::move(command);
}

// The pointer outlives later additions, as map nodes do not move, but not Clear.
const ScriptCommandRegistry::Command* ScriptCommandRegistry::Find(std::string_view name) {
    const auto it = R().commands.find(name);
    return it == R().commands.end() ? nullptr : &it->second;
}

void ScriptCommandRegistry::SetKeyCheck(KeyCheck check) { R().keyCheck = std::move(check); }

const ScriptCommandRegistry::KeyCheck& ScriptCommandRegistry::GetKeyCheck() { return R().keyCheck; }

void ScriptCommandRegistry::Clear() {
    R().commands.clear();
    R().keyCheck = nullptr;
}

}  // namespace Window
