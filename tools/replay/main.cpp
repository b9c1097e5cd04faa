// dromly-replay [SCRIPT]: plays the rules from a script (standard input
// without one) and prints the dumps it asks for.
#include <fstream>
#include <iostream>
#include <string_view>

#include "replay.h"

// Turns the command line into one RunScript call, with dumps on standard output and messages on
// standard error, and passes its result on as the exit status. Status 2 means that no script was
// started, while 1 comes from RunScript when a line failed.
int main(int argc, char** argv) {
    if (argc > 2 || (argc == 2 && (std::string_view(argv[1]) == "--help" ||
                                   std::string_view(argv[1]) == "-h"))) {
        std::cerr
            << "usage: dromly-replay [SCRIPT]\n"
               "Runs the game's rules from SCRIPT (standard input without one) and prints its "
               "dumps.\n"
               "Commands, one a line ('#' lines and blank lines are skipped):\n"
               "  seed N                  seed the generator (default: a fixed seed)\n"
               "  draws V ...             the next random draws return these values\n"
               "  start | skip            click Start, the skip button\n"
               "  press X Y               press on the board surface at (X, Y)\n"
               "  delay | tick [N]        the start delay runs out; N water ticks\n"
               "  run                     delay, then ticks until the water timer stops\n"
               "  set StartDelay|WaterInterval|AdvanceScore V\n"
               "  dump                    print the whole state\n"
               "  snapshot FILE           write the board surface as PNG (data files from here)\n";
        // Asking for help is a success, too many arguments a failure, though both print the same
        // text. "-h" counts as the sole argument; followed by another word it ends here with 2.
        return argc > 2 ? 2 : 0;
    }
    if (argc == 2) {
        std::ifstream script(argv[1]);
        if (!script) {
            std::cerr << "dromly-replay: cannot open the script " << argv[1] << '\n';
            return 2;
        }
        // The stream stays open until RunScript returns, as lines are read from it one at a time.
        return dromly::replay::RunScript(script, std::cout, std::cerr);
    }
    return dromly::replay::RunScript(std::cin, std::cout, std::cerr);
}
