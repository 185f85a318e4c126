#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "tools/validator/GiveawayRules.h"

namespace Validator {

// One pack as the manifest lists it.
struct PackEntry {
    std::string assetName;
    nlohmann::json description;
};

// Checks the shipped content under a repository root: the pack descriptions and their manifest
// (assets/Resources/Packs), the plaintext sources (content/packs) and the enciphered texts
// (assets/Resources/PuzzleData/Packs/tr), every puzzle by `PuzzleChecker` and by the giveaway rules
// with the stem table of content/words.
class ContentValidator {
public:
    // Turns one stored puzzle text into its description text; none when it does not decipher.
    using Decipher = std::function<std::optional<std::string>(std::string_view stored)>;

    explicit ContentValidator(std::filesystem::path root);

    // The stem table's place under a repository root.
    static std::filesystem::path StemTablePath(const std::filesystem::path& root);
    // The giveaway rules with the root's stem table; none when it does not load (a problem).
    const std::optional<GiveawayRules>& Rules() const { return rules_; }

    // The game's decryptor, given by the caller so that this library builds without the game.
    void SetDecipher(Decipher decipher) { decipher_ = std::move(decipher); }
    bool CanDecipher() const { return static_cast<bool>(decipher_); }

    // The descriptions in manifest order; problems with them are recorded.
    std::vector<PackEntry> LoadPacks();
    void CheckSources(const std::vector<PackEntry>& packs);
    // Deciphers every stored text; needs `SetDecipher`.
    void CheckEnciphered(const std::vector<PackEntry>& packs);
    // Every letter of every answer read by `CheckSources` is a key of each keyboard layout (a JSON
    // asset whose character keys carry "keyValue") in `folder`.
    // Gives the number of layouts checked.
    int CheckKeyboards(const std::filesystem::path& folder);
    // The descriptions, the sources and, with a decipher function, the enciphered texts.
    void CheckAll();

    const std::vector<std::string>& Problems() const { return problems_; }
    int PuzzlesChecked() const { return puzzlesChecked_; }
    // The plaintext description of a resource puzzle, read by `CheckSources`.
    std::optional<nlohmann::json> Source(const std::string& puzzleId) const;

private:
    void Problem(std::string text) { problems_.push_back(std::move(text)); }
    void CheckDescription(const std::string& assetName, const nlohmann::json& d);
    void CheckPuzzle(const std::string& puzzleId, const std::string& packId, const nlohmann::json& d);
    std::optional<nlohmann::json> ReadJson(const std::filesystem::path& path);

    std::filesystem::path root_;
    Decipher decipher_;
    std::vector<std::string> problems_;
    int puzzlesChecked_ = 0;
    std::map<std::string, nlohmann::json> sources_;
    std::optional<GiveawayRules> rules_;
};

}  // namespace Validator
