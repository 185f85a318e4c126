// bulmaca_content_report: figures about the puzzle catalogue of a repository (never shipped).
//   --root DIR    repository root (default: the current folder); reads content/packs/*.json
//   --words DIR   word files for the marks (default: ROOT/content/words)
//   --window N    puzzles of a daily kind within which a repeated answer-clue pair counts (30)
//   --breaches    also list every broken giveaway rule
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>

#include "tools/report/ContentReport.h"
#include "tools/validator/StemTable.h"

int main(int argc, char** argv) {
    std::filesystem::path root = ".";
    std::filesystem::path words;
    int window = 30;
    bool breaches = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--root" && i + 1 < argc) {
            root = argv[++i];
        } else if (arg == "--words" && i + 1 < argc) {
            words = argv[++i];
        } else if (arg == "--breaches") {
            breaches = true;
        } else if (arg == "--window" && i + 1 < argc) {
            window = std::atoi(argv[++i]);
        } else {
            std::cerr << "usage: bulmaca_content_report [--root DIR] [--words DIR] [--window N] [--breaches]\n";
            return 2;
        }
    }
    if (words.empty()) {
        words = root / "content" / "words";
    }
    Generator::WordList list;
    list.LoadFolder(words);
    std::string error;
    auto stems = Validator::StemTable::Load(words / "suffixes.txt", &error);
    if (!stems) {
        std::cerr << error << "\n";
        return 1;
    }
    const Validator::GiveawayRules rules(*stems);

    Report::ContentReport report;
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& item : std::filesystem::directory_iterator(root / "content" / "packs", ec)) {
        if (item.path().extension() == ".json") {
            files.push_back(item.path());
        }
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const auto pack = nlohmann::json::parse(text.str(), nullptr, false);
        if (!pack.is_object()) {
            std::cerr << file.string() << ": not a JSON object\n";
            return 1;
        }
        for (const auto& [id, description] : pack.items()) {
            report.AddPuzzle(id, description);
        }
    }
    int unplaceable = 0;
    for (const auto& problem : list.Problems()) {
        unplaceable += problem.find(" letters") != std::string::npos ? 1 : 0;
    }
    report.Print(std::cout, rules, list.Entries(), window);
    if (breaches) {
        report.PrintBreaches(std::cout, rules);
    }
    std::cout << "Word list: " << list.Entries().size() << " answers; " << unplaceable
              << " lines left out for their length\n";
    return 0;
}
