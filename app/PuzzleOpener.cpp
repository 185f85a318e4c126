/*
 * Splits a puzzle identifier into a request and opens it when the menu can take it. `Install`
 * stores the request and adds a system that looks on each frame for a started manager in the
 * "Menu" scene; once there is one, the request is taken out and opened. The change to the "Game"
 * scene then records a frame number, against which `GameStarted` compares. This state is one
 * static record, so it serves one world at a time and each `Install` starts it afresh.
 */
#include "app/PuzzleOpener.h"

#include <charconv>

#include "game/content/PuzzleIdentifiers.h"
#include "menus/GameManager.h"
#include "platform/engine/Barrier.h"
#include "platform/engine/World.h"
#include "platform/log/Log.h"

namespace App {

namespace {

// `request` and `openContinue` are what still waits. `opened` stays true until the next `Install`,
// and `gameSceneFrame` is filled only after an opening.
struct OpenerState {
    std::optional<PuzzleOpener::Request> request;
    bool openContinue = false;
    bool opened = false;
    std::optional<std::uint64_t> gameSceneFrame;
    Engine::ScopedSubscription sceneChanged;
};

// Built on first use, so it does not depend on the order in which static objects are initialised.
OpenerState& S() {
    static OpenerState s;
    return s;
}

// Succeeds only if the whole text is a number: "07" gives 7, while "7a" and "" give none. A
// leading minus passes, so `Parse` also tests the range.
std::optional<int> Digits(std::string_view text) {
    int n = 0;
    const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (text.empty() || ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
    return n;
}

std::optional<PuzzleOpener::Request> ParseDaily(std::string_view id) {
    // tr_dpYYMM-DD_kk
    constexpr std::string_view Prefix = "tr_dp";
    // The prefix has 5 characters and the rest 10, so the length must be 15. Testing it first
    // keeps the fixed positions below in range.
    if (id.size() != Prefix.size() + 10 || id.substr(0, Prefix.size()) != Prefix) return std::nullopt;
    const std::string_view rest = id.substr(Prefix.size());
    if (rest[4] != '-' || rest[7] != '_') return std::nullopt;
    // For tr_dp2308-15_ds the rest is "2308-15_ds": year 23, month 8, day 15 and code "ds", which
    // makes the year 2023.
    const auto yy = Digits(rest.substr(0, 2));
    const auto mm = Digits(rest.substr(2, 2));
    const auto dd = Digits(rest.substr(5, 2));
    const std::string_view code = rest.substr(8);
    int kind = -1;
    // The code is compared with those of kinds 0 to 2, so their spelling stays in
    // `PuzzleIdentifiers`. Without a match `kind` remains -1 and the identifier is refused.
    for (int k = 0; k < 3; ++k)
        if (Crossword::PuzzleIdentifiers::DailyKindCode(k) == code) kind = k;
    if (!yy || !mm || !dd || kind < 0) return std::nullopt;
    // Digits alone do not make a day: month 13 or 30 February ends here.
    const auto date = Engine::DateTime::FromParts(2000 + *yy, *mm, *dd);
    if (!date) return std::nullopt;
    PuzzleOpener::Request r;
    r.puzzleId = std::string(id);
    r.packId = Crossword::PuzzleIdentifiers::DailyPackId(date->Year(), date->Month());
    r.date = *date;
    r.kind = kind;
    return r;
}

// Also asks for the game state, which `Open` cannot do without. Null means not yet, and the next
// frame tries again.
Crossword::GameManager* StartedManager(Engine::World& world) {
    for (Crossword::GameManager* manager : world.FindObjectsOfType<Crossword::GameManager>())
        if (manager->IsStarted() && manager->gameState) return manager;
    return nullptr;
}

void OpenWhenTheMenuHasStarted(Engine::World& world) {
    OpenerState& s = S();
    if ((!s.request && !s.openContinue) || world.ActiveSceneName() != "Menu") return;
    Crossword::GameManager* manager = StartedManager(world);
    if (!manager) return;
    // Taken out before the opening, so a later return to the menu does not open the same puzzle
    // again.
    std::optional<PuzzleOpener::Request> request = std::exchange(s.request, std::nullopt);
    // Cleared in both cases: a waiting `--open` request uses up the continue request too.
    s.openContinue = false;
    if (!request) {
        const Crossword::GameState& state = *manager->gameState;
        // Without a date `IsDaily` is false, so `Open` takes the pack route.
        request = PuzzleOpener::Request{state.continuePuzzleId, state.continuePack, std::nullopt, -1};
    }
    Engine::Log::Info("Opening puzzle " + request->puzzleId);
    // Set before `Open`, because the scene handler ignores a "Game" scene while this is false.
    s.opened = true;
    PuzzleOpener::Open(*manager, *request);
}

}  // namespace

std::optional<PuzzleOpener::Request> PuzzleOpener::Parse(std::string_view id) {
    // Tried first, because a daily identifier also contains a dash and would otherwise be split as
    // a pack and a number.
    if (auto daily = ParseDaily(id)) return daily;
    const std::size_t dash = id.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const std::string_view pack = id.substr(0, dash);
    // "tr_pp_1-3" is cut at its first dash into pack "tr_pp_1" and number 3.
    const auto number = Digits(id.substr(dash + 1));
    if (!Crossword::PuzzleIdentifiers::IsValidPackId(pack) || !number || *number < 1) return std::nullopt;
    // A daily pack's puzzles are named by day and kind, never by number.
    if (pack.size() == 9 && pack.substr(0, 5) == "tr_dp" && Digits(pack.substr(5))) return std::nullopt;
    return Request{std::string(id), std::string(pack), std::nullopt, -1};
}

void PuzzleOpener::Install(Engine::World& world, std::optional<Request> request) {
    OpenerState& s = S();
    s.request = std::move(request);
    s.openContinue = false;
    s.opened = false;
    s.gameSceneFrame.reset();
    s.sceneChanged = world.OnActiveSceneChanged.Add([&world](const std::string&, const std::string& name) {
        if (name == "Game" && S().opened) S().gameSceneFrame = world.FrameCount();
    });
    world.AddSystem(Engine::FrameStep::Input, [](Engine::World& w) {
        Engine::Barrier::Run(nullptr, "PuzzleOpener", [&] { OpenWhenTheMenuHasStarted(w); });
    });
}

// Only sets a flag; the system added by `Install` acts on it.
void PuzzleOpener::OpenContinueOnNextMenuStart() { S().openContinue = true; }

bool PuzzleOpener::GameStarted(const Engine::World& world) {
    const auto& frame = S().gameSceneFrame;
    // Strictly greater: if the scene became active in frame 100, this is false in 100 and true
    // from 101 on.
    return frame && world.FrameCount() > *frame;
}

void PuzzleOpener::Open(Crossword::GameManager& manager, const Request& request) {
    Crossword::GameState* state = manager.gameState;
    if (!state) return;
    if (request.IsDaily()) {
        state->selectedCalendarDate = *request.date;
        manager.ActivateGameFromDailyPuzzles(*request.date, request.kind);
        return;
    }
    // The pack chosen first, as the pack list does, then the puzzle list's click.
    manager.SetMenuSelectedPackIdInstant(request.packId);
    // `ActivateGameFromPacks` takes no arguments, so the selection has to be in the state before
    // it is called.
    state->SetSelectedPuzzle(request.packId, request.puzzleId);
    state->SetContinuePuzzle(request.packId, request.puzzleId);
    manager.ActivateGameFromPacks();
}

}  // namespace App
