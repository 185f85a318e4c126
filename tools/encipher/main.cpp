// encipher --source <folder of pack sources> --out <folder of pack texts> [--check]
// With --check nothing is written; the exit status tells whether the texts are up to date.
#include <cstdio>
#include <string>

#include "platform/app/Files.h"
#include "tools/encipher/PackEncipherer.h"

// Exit status 2 means bad arguments, 1 means a failure or, with --check, at least one stale text,
// and 0 means success.
int main(int argc, char** argv) {
    std::string source;
    std::string out;
    bool check = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given last, without its value, fails this test and falls through to the usage
        // message.
        if (arg == "--source" && i + 1 < argc) {
            source = argv[++i];
        } else if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (arg == "--check") {
            check = true;
        } else {
            std::fprintf(stderr, "usage: encipher --source DIR --out DIR [--check]\n");
            return 2;
        }
    }
    if (source.empty() || out.empty()) {
        std::fprintf(stderr, "usage: encipher --source DIR --out DIR [--check]\n");
        return 2;
    }
    std::string error;
    // All texts are made before the first one is written, so a bad source leaves every output as
    // it was.
    const auto outputs = Encipher::PackEncipherer::EncipherFolder(source, out, Encipher::PackEncipherer::BuildKeyText(), error);
    if (!outputs) {
        std::fprintf(stderr, "encipher: %s\n", error.c_str());
        return 1;
    }
    int stale = 0;
    for (const auto& o : *outputs) {
        // A file that could not be read compares unequal to any text, so it counts as stale or
        // gets written.
        if (Engine::Files::ReadText(o.file) == o.text) continue;
        if (check) {
            std::fprintf(stderr, "encipher: out of date: %s\n", o.file.string().c_str());
            // The check goes on after a stale file so that one run names them all.
            ++stale;
            continue;
        }
        if (!Engine::Files::CreateFolder(o.file.parent_path()) || !Engine::Files::WriteAtomic(o.file, o.text)) {
            std::fprintf(stderr, "encipher: cannot write %s\n", o.file.string().c_str());
            return 1;
        }
        std::printf("wrote %s\n", o.file.string().c_str());
    }
    return stale == 0 ? 0 : 1;
}
