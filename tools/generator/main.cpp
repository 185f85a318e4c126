// bulmaca_generate: builds the shipped puzzle content from the word list.
//   --root DIR     repository root to write into (default: the current folder)
//   --words DIR    word files (default: ROOT/content/words)
//   --seed N       generation seed
//   --review DIR   also write text pictures of ten puzzles of each size (play.txt, answers.txt)
//   --dry-run      generate, but write nothing but the review
//   --verbose      one line per puzzle made
#include <charconv>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "tools/generator/ContentBuilder.h"
#include "tools/generator/WordList.h"
#include "tools/validator/StemTable.h"

// Runs the steps in order: options, word list, stem table, generation, then the review and the
// content files. Returns 2 for a bad command line and 1 when the stem table, the generation or the
// writing fails; problems in the word list are printed but do not stop the run. Content is written
// only after the whole build has succeeded, so a failed build does not touch the files under the
// root.
int main(int argc, char** argv) {
    std::filesystem::path root = ".";
    std::filesystem::path words;
    std::filesystem::path review;
    std::uint64_t seed = Generator::ContentBuilder::DefaultSeed;
    bool dryRun = false;
    bool verbose = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the argument after the option and moves i past it, so that the loop does not read
        // the value as an option. An option at the end of the line without its value ends the
        // program here.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "missing value for " << arg << "\n";
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--root") {
            root = value();
        } else if (arg == "--words") {
            words = value();
        } else if (arg == "--review") {
            review = value();
        } else if (arg == "--seed") {
            const std::string text = value();
            if (std::from_chars(text.data(), text.data() + text.size(), seed).ec != std::errc{}) {
                std::cerr << "bad seed " << text << "\n";
                return 2;
            }
        } else if (arg == "--dry-run") {
            dryRun = true;
        } else if (arg == "--verbose") {
            verbose = true;
        } else {
            std::cerr << "unknown option " << arg << "\n";
            return 2;
        }
    }
    // Waits until all options are read, because the default depends on the root: with "--root a"
    // the words come from a/content/words.
    if (words.empty()) {
        words = root / "content" / "words";
    }

    Generator::WordList list;
    list.LoadFolder(words);
    for (const auto& problem : list.Problems()) {
        std::cerr << "word list: " << problem << "\n";
    }
    std::cerr << list.Entries().size() << " answers from " << words.string() << "\n";

    std::string error;
    // The suffix table lies in the same folder as the word files; its .txt extension keeps
    // LoadFolder from reading it as words.
    const auto stems = Validator::StemTable::Load(words / "suffixes.txt", &error);
    if (!stems) {
        std::cerr << "stem table: " << error << "\n";
        return 1;
    }
    const Validator::GiveawayRules rules(*stems);

    // A steady clock, so a change of the system time does not distort the duration.
    const auto started = std::chrono::steady_clock::now();
    Generator::ContentBuilder builder(list.Entries(), seed, &rules);
    if (!builder.Build(&error, verbose ? &std::cerr : nullptr)) {
        std::cerr << "generation failed: " << error << "\n";
        return 1;
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cerr << "generated in " << seconds << " s\n";

    if (!review.empty()) {
        std::filesystem::create_directories(review);
        std::ofstream(review / "play.txt") << builder.Review(10, false);
        std::ofstream(review / "answers.txt") << builder.Review(10, true);
    }
    // In a dry run the && stops before WriteFiles, and the program still returns 0.
    if (!dryRun && !Generator::ContentBuilder::WriteFiles(root, builder.Files(), &error)) {
        std::cerr << error << "\n";
        return 1;
    }
    return 0;
}
