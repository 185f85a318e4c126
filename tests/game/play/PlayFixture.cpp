/*
 * Implements the typing helper and the event recorder shared by grid tests.
 */
#include "tests/game/play/PlayFixture.h"

#include <algorithm>

#include "platform/text/Utf8.h"

void PlayFixture::Type(std::string_view word) const {
    // Splitting by UTF-8 character keeps a letter such as Ç, two bytes long, as one key press.
    for (const std::string& letter : Text::Utf8::Characters(word)) grid->HandleKeyInput(letter);
}

EventLog::EventLog(Crossword::GridManager& g) {
    auto add = [this](Engine::Event<>& e, std::string name) {
        subscriptions.emplace_back(e.Add([this, name] { events.push_back(name); }));
    };
    // The cell index is part of the entry, as in "selected 4", and Count compares whole entries.
    subscriptions.emplace_back(
        g.OnSelectedCellChanged.Add([this](int c) { events.push_back("selected " + std::to_string(c)); }));
    add(g.OnCorrectLetter, "correct letter");
    add(g.OnWrongLetter, "wrong letter");
    add(g.OnCorrectWord, "correct word");
    add(g.OnPuzzleSolved, "puzzle solved");
    add(g.OnRunTileClickFx, "tap fx");
    add(g.OnGridGenerated, "generated");
}

std::size_t EventLog::Count(std::string_view name) const {
    return static_cast<std::size_t>(std::count(events.begin(), events.end(), name));
}
