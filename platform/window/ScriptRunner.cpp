/*
 * Reads a script line by line, splits each line into words and carries the command out against the
 * world and the input system. RunFile loads the text and hands it to Run, which calls Split and
 * then Execute for each line that is neither blank nor a comment. Errors travel back as optional
 * strings, where none means success, and Run adds the place to the first one and stops. Commands
 * that act on input run frames themselves, while the checks look at the state as it stands.
 */
#include "platform/window/ScriptRunner.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <variant>

#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/ScreenGeometry.h"
#include "platform/window/KeyMap.h"
#include "platform/window/ScriptCommandRegistry.h"
#include "platform/window/TextTargets.h"

namespace Window {

// The world and the input system are kept as plain pointers, so both must outlive the runner.
ScriptRunner::ScriptRunner(Engine::World& world, Input::InputSystem& input, std::function<void()> stepFrame,
                           std::function<bool(const std::filesystem::path&)> screenshot)
    : world_(&world), input_(&input), stepFrame_(std::move(stepFrame)), screenshot_(std::move(screenshot)) {}

std::optional<std::vector<std::string>> ScriptRunner::Split(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= line.size()) break;
        // A quote counts only at the start of a word: "a b" in quotes is one word, but a quote
        // further inside a word is an ordinary character and the next blank still ends that word.
        // An empty pair of quotes gives an empty word.
        if (line[i] == '"') {
            const std::size_t end = line.find('"', i + 1);
            if (end == std::string_view::npos) return std::nullopt;
            words.emplace_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            std::size_t end = i;
            while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
            words.emplace_back(line.substr(i, end - i));
            i = end;
        }
    }
    return words;
}

ScriptRunner::Result ScriptRunner::RunFile(const std::filesystem::path& file) {
    // Binary mode can leave a carriage return at the end of a line; Run and Split treat it as a
    // blank.
    std::ifstream in(file, std::ios::binary);
    if (!in) return {false, "cannot read script " + file.string(), 0};
    std::stringstream buffer;
    buffer << in.rdbuf();
    return Run(buffer.str(), file.string());
}

ScriptRunner::Result ScriptRunner::Run(std::string_view text, std::string_view name) {
    Result r;
    int lineNo = 0;
    std::size_t start = 0;
    // A text that ends in a newline gives one last empty line here, which is skipped as blank;
    // start then passes the size and the loop ends.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before blank lines and comments are skipped, so the number in a message matches
        // the file; linesRun counts just the commands that passed.
        ++lineNo;
        // A # opens a comment only as the first non-blank character, because paths use it further
        // on, as in "[Day]#2".
        if (const std::size_t hash = line.find_first_not_of(" \t\r");
            hash == std::string_view::npos || line[hash] == '#')
            continue;
        const auto words = Split(line);
        std::optional<std::string> error;
        if (!words) {
            error = "a quote is not closed";
        } else if (!words->empty()) {
            error = Execute(*words);
        }
        if (error) {
            r.ok = false;
            r.message = std::string(name) + ":" + std::to_string(lineNo) + ": " + std::string(line) + ": " + *error;
            return r;
        }
        ++r.linesRun;
        if (end == text.size()) break;
    }
    return r;
}

std::optional<std::string> ScriptRunner::Execute(const std::vector<std::string>& w) {
    const std::string& cmd = w[0];
    // Looked up before the built-in names, which is what lets a registered command replace one of
    // them.
    if (const ScriptCommandRegistry::Command* command = ScriptCommandRegistry::Find(cmd)) {
        ScriptCommandRegistry::Context context{*world_, *input_, stepFrame_};
        return (*command)(context, std::vector<std::string>(w.begin() + 1, w.end()));
    }
    // The words include the command itself, so one argument means two words.
    auto needArgs = [&](std::size_t n) -> std::optional<std::string> {
        if (w.size() != n + 1) return "expects " + std::to_string(n) + (n == 1 ? " argument" : " arguments");
        return std::nullopt;
    };
    if (cmd == "frames") {
        if (auto e = needArgs(1)) return e;
        int n = 0;
        const auto [p, ec] = std::from_chars(w[1].data(), w[1].data() + w[1].size(), n);
        // The end pointer must reach the end of the word, so "12x" fails although 12 was read.
        // Zero passes and runs no frame.
        if (ec != std::errc() || p != w[1].data() + w[1].size() || n < 0 || n > 10000000) return "not a frame count";
        for (int i = 0; i < n; ++i) stepFrame_();
        return std::nullopt;
    }
    if (cmd == "tap") {
        if (auto e = needArgs(1)) return e;
        Engine::Object* o = world_->FindByPath(w[1]);
        if (!o) return "no object at that path";
        if (!o->ActiveInHierarchy()) return "the object is not active";
        // The point is worked out once, before the press. If the object moves during the frame in
        // between, the release still lands where the press did.
        const auto p = UI::ScreenGeometry::ScreenCenter(*o);
        if (!p) return "the object is not on screen (no camera)";
        input_->FingerDown(0, *p);
        stepFrame_();
        input_->FingerUp(0, *p, true);
        stepFrame_();
        return std::nullopt;
    }
    if (cmd == "key") {
        if (auto e = needArgs(1)) return e;
        const std::string key = KeyMap::FromScript(w[1]);
        // Control keys pass without the key check, so they work even when no layer has registered
        // one.
        if (!KeyMap::IsControlKey(key)) {
            const auto& check = ScriptCommandRegistry::GetKeyCheck();
            if (!check) return "not a control key, and no on-screen keyboard is known";
            if (auto e = check(*world_, key)) return e;
        }
        input_->Key(key);
        stepFrame_();
        return std::nullopt;
    }
    if (cmd == "tap-text") {
        if (auto e = needArgs(1)) return e;
        const auto target = TextTargets::TapTarget(*world_, w[1]);
        if (const auto* error = std::get_if<std::string>(&target)) return *error;
        const Engine::Vec2 p = std::get<TextTargets::Tap>(target).point;
        input_->FingerDown(0, p);
        stepFrame_();
        input_->FingerUp(0, p, true);
        stepFrame_();
        return std::nullopt;
    }
    if (cmd == "expect-text") {
        if (auto e = needArgs(1)) return e;
        // Does not wait or run a frame: a text that appears later needs a "frames" line before
        // this one.
        if (TextTargets::Find(*world_, w[1]).empty()) return "no active, visible label shows that text";
        return std::nullopt;
    }
    if (cmd == "back") {
        if (auto e = needArgs(0)) return e;
        input_->Back();
        stepFrame_();
        return std::nullopt;
    }
    if (cmd == "screenshot") {
        if (auto e = needArgs(1)) return e;
        // The function is tested first because calling an empty std::function throws.
        if (!screenshot_ || !screenshot_(w[1])) return "cannot write the screenshot";
        return std::nullopt;
    }
    if (cmd == "expect-active") {
        if (auto e = needArgs(1)) return e;
        Engine::Object* o = world_->FindByPath(w[1]);
        if (!o) return "expected an active object, found none at that path";
        if (!o->ActiveInHierarchy()) return "expected the object to be active, it is not";
        return std::nullopt;
    }
    if (cmd == "log-contains") {
        if (w.size() < 2) return "expects a text";
        // The words are joined again with single spaces, so an unquoted text with two spaces in a
        // row is searched for with one; quoting keeps them.
        std::string text = w[1];
        for (std::size_t i = 2; i < w.size(); ++i) text += " " + w[i];
        if (!log_.ContainsPart(text)) return "no log line contains that text";
        return std::nullopt;
    }
    return "unknown command";
}

}  // namespace Window
