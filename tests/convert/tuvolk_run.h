// tuvolk_run.h: runs the converter as a separate process, the way users and
// the translator's test scripts do, and collects what it writes.
#pragma once

#include <string>
#include <vector>

struct tuvolk_result {
    std::string out; // standard output
    std::string err; // standard error
    int status;      // exit status, or 128 + signal number
};

// Runs tuvolk with `args` (argv[0] is "tuvolk") in directory `dir`, with
// `input` as its standard input.
tuvolk_result run_tuvolk(const std::vector<std::string> &args, const std::string &input, const std::string &dir);

// A fresh, empty directory for one test.
std::string scratch_dir();

std::string read_file(const std::string &path);
void write_file(const std::string &path, const std::string &text);
bool file_exists(const std::string &path);
