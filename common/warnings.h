// The names of the translator's warnings, for -Wname and -Wno-name: olpran
// takes them, and olcc passes them to olpran rather than to the C compiler.
// The order is that of driver::W in the translator.
#pragma once

#include <cstring>

namespace common {

inline constexpr const char *warning_names[] = {
    "missing-newline", "comment",          "pseudo-procedure", "semicolon-after-program", "dummy-statement",
    "unused-variable", "unused-procedure", "unused-label",     "unused-parameter",        "unassigned",
};

// Whether -W... (after the -W or -Wno-) names one of them.
inline bool is_warning_name(const char *name)
{
    for (const char *w : warning_names)
        if (std::strcmp(name, w) == 0)
            return true;
    return false;
}

} // namespace common
