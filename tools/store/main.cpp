// blockpuzzle-store: reads and writes the game's save-file copies (see Store::StoreTool).
#include <iostream>
#include <string>
#include <vector>

#include "framework/store/StoreTool.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return Store::StoreTool::Run(args, std::cout, std::cerr);
}
