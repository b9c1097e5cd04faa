// dromly-replay [--date YYYY-MM-DD] [SCRIPT]: plays the rules from a script
// (standard input without one) and prints the dumps it asks for.
#include <fstream>
#include <iostream>
#include <optional>
#include <string_view>
#include <vector>

#include "game/todays_board.h"
#include "replay.h"

namespace {

// The caller picks the stream, since the same text answers a request for help and a wrong count of
// arguments.
void Usage(std::ostream& out) {
    out << "usage: dromly-replay [--date YYYY-MM-DD] [SCRIPT]\n"
           "Runs the game's rules from SCRIPT (standard input without one) and prints its "
           "dumps.\n"
           "  --date YYYY-MM-DD       every Start deals that day's board, as the game does\n"
           "                          with today's board on (each stage its own board; the\n"
           "                          seed and the draws commands do not change it)\n"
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
}

}  // namespace

int main(int argc, char** argv) {
    // The program's own name is left out, so args[0] is the first real argument. The views point
    // into argv, which lives as long as the program.
    std::vector<std::string_view> args(argv + 1, argv + argc);
    // Help is recognised only as the first argument. Its text goes to the error stream, so
    // standard output carries nothing but what the script prints.
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        Usage(std::cerr);
        return 0;
    }
    // Stays empty without --date, and RunScript then deals no dated board.
    std::optional<dromly::BoardDate> boardDate;
    if (!args.empty() && args[0] == "--date") {
        if (args.size() < 2) {
            std::cerr << "dromly-replay: --date needs a date, YYYY-MM-DD\n";
            return 2;
        }
        boardDate = dromly::ParseBoardDate(args[1]);
        if (!boardDate) {
            std::cerr << "dromly-replay: '" << args[1]
                      << "' is no date of the calendar written YYYY-MM-DD\n";
            return 2;
        }
        // Dropping the option and its value leaves at most the script's name: "--date D a.txt"
        // becomes "a.txt". Given after the script, --date counts as surplus arguments and ends in
        // the usage text.
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() > 1) {
        Usage(std::cerr);
        return 2;
    }
    if (args.size() == 1) {
        // The braces matter: with round brackets this line would declare a function.
        std::ifstream script{std::string(args[0])};
        if (!script) {
            std::cerr << "dromly-replay: cannot open the script " << args[0] << '\n';
            return 2;
        }
        // The exit status is 0 for a script played to its end, 1 for an error in a line of it, and
        // 2 when the arguments or the script file cannot be used.
        return dromly::replay::RunScript(script, std::cout, std::cerr, boardDate);
    }
    return dromly::replay::RunScript(std::cin, std::cout, std::cerr, boardDate);
}
