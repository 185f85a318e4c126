#pragma once

namespace App {

// Parses the command line, builds the world with its scenes and runs it (headless or in a window).
int Main(int argc, char** argv);

}  // namespace App
