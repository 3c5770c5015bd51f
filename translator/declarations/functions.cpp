// The one place where a C function of the translation is put together:
// procedures, value entries, thunks, switches and the functions of for
// statements all take this shape.
#include "declarations/decl.h"

namespace decl {

using namespace driver;

void make_function(int line, code *head, const function_names &names, code *body, code *closing)
{
    code *f = new_code();
    line_mark(f, line);
    catenate(f, head);
    catenate(f, names.define);
    catenate(f, body);
    catenate(f, closing);
    catenate(f, names.undefine);
    append(f, "\n");
    emit(f);
}

} // namespace decl
