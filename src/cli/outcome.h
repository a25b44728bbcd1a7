#pragma once

#include <string>

namespace cli {

// How a command ended, by the exit status scripts test.
enum Status : int {
    kSucceeded = 0,
    // The command ran and found the plan failing, or could not write.
    kFailed = 1,
    // A usage error, or an input file that cannot be read.
    kUsageOrInput = 2,
};

// What a command prints and how it ends; kept as values so that the tests
// read them and the program prints them.
struct Outcome {
    int status = kSucceeded;
    std::string out;
    std::string err;
};

// One line on standard error and the status.
inline Outcome failure(int status, const std::string& line) { return Outcome{status, {}, "error: " + line + "\n"}; }

}  // namespace cli
