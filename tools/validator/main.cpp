// bulmaca_validate: checks the shipped puzzle content of a repository.
//   --root DIR   repository root (default: the current folder)
#include <filesystem>
#include <iostream>
#include <string_view>

#include "tools/validator/ContentValidator.h"

#ifdef BULMACA_VALIDATOR_DECRYPT
#include "game/content/PuzzleDataDecryptor.h"
#endif

// The exit code tells a calling script the outcome: 0 for no problems, 1 for at least one, 2 for a
// wrong command line.
int main(int argc, char** argv) {
    std::filesystem::path root = ".";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // A --root at the very end has no folder after it and therefore gets the usage text. If it
        // is given twice, the last folder wins.
        if (arg == "--root" && i + 1 < argc) {
            root = argv[++i];
        } else {
            std::cerr << "usage: bulmaca_validate [--root DIR]\n";
            return 2;
        }
    }
    Validator::ContentValidator validator(root);
#ifdef BULMACA_VALIDATOR_DECRYPT
    // Built in only when the macro is defined; each call makes its own decryptor, so none is
    // shared between texts.
    validator.SetDecipher(
        [](std::string_view stored) { return Crossword::PuzzleDataDecryptor().DecryptBase64(stored); });
#endif
    validator.CheckAll();
    for (const auto& problem : validator.Problems()) {
        std::cout << problem << "\n";
    }
    std::cout << validator.PuzzlesChecked() << " puzzles checked"
              << (validator.CanDecipher() ? "" : " (plaintext only: no decryptor built)") << ", "
              << validator.Problems().size() << " problems\n";
    return validator.Problems().empty() ? 0 : 1;
}
