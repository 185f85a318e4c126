/*
 * Prepares a temporary installation for the save conversion tests. The constructor fills the
 * resources folder with the fixture packs and with puzzle texts enciphered on the spot, then
 * creates an empty data folder. A test then installs one named save, lets the converter run, and
 * looks at the folder through DataFiles and ReadData. PlayReader supplies the callback that turns
 * a puzzle description into its cell values.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/GameState.h"
#include "game/content/OldSaveConverter_1_1.h"
#include "game/content/PuzzleDataDecryptor.h"
#include "game/content/PuzzlePackData.h"
#include "game/play/GridManager.h"
#include "platform/app/Files.h"
#include "platform/store/FileStore.h"
#include "tests/game/content/ContentFixture.h"
#include "tools/encipher/PackEncipherer.h"

// A data folder holding one of the old saves of tests/fixtures/saves and a resources folder with the
// packs and (freshly enciphered) puzzles those saves refer to.
class OldSaveFixture : public ContentFixture {
public:
    OldSaveFixture() : ContentFixture(true) {
        namespace fs = std::filesystem;
        const fs::path content = FixtureDir() / "content";
        const fs::path resources = harness.DataDir() / "assets" / "Resources";
        fs::create_directories(resources / "Packs");
        for (const auto& entry : fs::directory_iterator(content / "Packs"))
            fs::copy_file(entry.path(), resources / "Packs" / entry.path().filename());
        std::string error;
        // Enciphers with the key text the game's own decryptor exposes, so the texts stay readable
        // to the game code if that key changes.
        const auto texts =
            Encipher::PackEncipherer::EncipherFolder(content / "sources", resources / "PuzzleData" / "Packs" / "tr",
                                                     Crossword::PuzzleDataDecryptor::PuzzleKeyText(), error);
        EXPECT_TRUE(texts) << error;
        // The expectation above does not stop the constructor, so a failed run falls back to an
        // empty list here and goes on without puzzle texts.
        for (const auto& t : texts.value_or(std::vector<Encipher::PackEncipherer::Output>{})) {
            fs::create_directories(t.file.parent_path());
            EXPECT_TRUE(Engine::Files::WriteAtomic(t.file, t.text));
        }
        fs::create_directories(DataFolder());
    }

    static std::filesystem::path FixtureDir() { return SourceDir() / "tests" / "fixtures" / "saves"; }
    std::filesystem::path DataFolder() const { return harness.DataDir() / "data"; }

    // Copies every file of the fixture save into the data folder.
    void InstallSave(std::string_view name) const {
        // copy_file throws when the target exists, so a save can be installed only once, and
        // before anything writes a file of the same name.
        for (const auto& entry : std::filesystem::directory_iterator(FixtureDir() / name))
            std::filesystem::copy_file(entry.path(), DataFolder() / entry.path().filename());
    }

    // The names in the data folder, sorted; a file set aside shows as "<name>.<tag>".
    std::vector<std::string> DataFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) {
            std::string name = entry.path().filename().string();
            for (std::string_view tag : {".unconverted-", ".corrupt-"}) {
                // Cuts what follows the tag, and its dash, because that part varies. For
                // "tr_pp_1.sav.corrupt-5" the tag is found at 11 and is 9 long, so the first 19
                // characters remain: "tr_pp_1.sav.corrupt".
                if (const auto at = name.find(tag); at != std::string::npos) name = name.substr(0, at + tag.size() - 1);
            }
            names.push_back(name);
        }
        // Directory iteration has no defined order; sorting lets tests compare against a fixed
        // list.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Returns the first match in directory order, so the prefix should fit one file only.
    // "tr_pp_1.sav." with its final dot finds the copy set aside and not the old file itself.
    std::optional<std::string> ReadData(std::string_view prefix) const {
        for (const auto& entry : std::filesystem::directory_iterator(DataFolder()))
            if (entry.path().filename().string().starts_with(prefix)) return Engine::Files::ReadText(entry.path());
        return std::nullopt;
    }

    // The play layer's description reader, as the scene builder wires it.
    static Crossword::OldSaveConverter_1_1::CellValuesReader PlayReader() {
        // An unreadable description gives nullopt, which is different from a puzzle with no cells.
        return [](std::string_view text) -> std::optional<std::vector<std::string>> {
            auto data = Crossword::GridManager::PuzzleData::FromJson(text);
            if (!data) return std::nullopt;
            std::vector<std::string> values;
            // Cells without a value still add an empty string, so each position in the result
            // stays the cell's index.
            for (const auto& cell : data->cells) values.push_back(cell.v.value_or(""));
            return values;
        };
    }
};
