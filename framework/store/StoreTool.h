#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace Store {

// The developer tool behind blockpuzzle-store: turns a store copy into its JSON text and back, with the key
// setting (StoreKey), or with no key (--plain) for copies written in debug mode.
//   decode FILE [--plain] [--pretty]      prints the JSON text of the copy
//   encode JSON_FILE -o FILE [--plain]    writes a copy from a JSON text of the saved state
class StoreTool {
public:
    // Runs the command (arguments without the program name). 0 on success; 2, with one line on `err`, on bad
    // arguments or bad input.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

}  // namespace Store
