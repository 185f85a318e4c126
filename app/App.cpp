#include "app/App.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/engine/World.h"
#include "platform/log/Log.h"

namespace App {
namespace {

struct Options {
    bool headless = false;
    int frames = -1;
    bool help = false;
    std::string error;
};

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        auto value = [&](std::string_view name) -> const char* {
            if (i + 1 >= argc) {
                o.error = std::string(name) + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            if (const char* v = value(a)) o.frames = std::atoi(v);
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else {
            o.error = "unknown option: " + std::string(a);
        }
    }
    return o;
}

void RegisterScenes(Engine::World& world) {
    for (const char* name : {"Intro", "Menu", "Game"}) world.RegisterScene(name, [](Engine::World&) {});
}

}  // namespace

int Main(int argc, char** argv) {
    const Options o = Parse(argc, argv);
    if (o.help) {
        std::puts("usage: bulmaca [--headless] [--frames N]");
        return 0;
    }
    if (!o.error.empty()) {
        std::fprintf(stderr, "bulmaca: %s (see --help)\n", o.error.c_str());
        return 2;
    }
    if (!o.headless) {
        const char* display = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        if ((!display || !*display) && (!wayland || !*wayland)) {
            std::fprintf(stderr, "bulmaca: no display found; run with --headless to play without a window\n");
            return 1;
        }
    }
    Engine::World world;
    RegisterScenes(world);
    world.LoadSceneNow("Intro");
    const int frames = o.frames < 0 ? 1 : o.frames;
    world.RunFrames(frames);
    return 0;
}

}  // namespace App
