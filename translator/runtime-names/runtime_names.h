// Names of the runtime library that generated C text calls, chosen by the
// type of a quantity (the type bits real 1, integer 2, Boolean 4, label 8).
#pragma once

namespace runtime_names {

enum { REAL = 1, INT = 2, BOOL = 4, LABEL = 8 };

// The first of real, integer, Boolean, label present in `type' picks the name.
inline const char *by_type(int type, const char *r, const char *i, const char *b, const char *l = "")
{
    return type & REAL ? r : type & INT ? i : type & BOOL ? b : type & LABEL ? l : "";
}

// value from a descriptor: get_real(desc) ...
inline const char *getter(int type) { return by_type(type, "get_real", "get_int", "get_bool", "get_label"); }
// store through a descriptor: set_real(desc, value) ...
inline const char *setter(int type) { return by_type(type, "set_real", "set_int", "set_bool"); }
// element address of an array: loc_real(dv, n, subscripts...) ...
inline const char *locator(int type) { return type & REAL ? "loc_real" : type & INT ? "loc_int" : "loc_bool"; }
// element address through a view of an array: view_real(v, n, subscripts...) ...
inline const char *viewer(int type) { return type & REAL ? "view_real" : type & INT ? "view_int" : "view_bool"; }
// copy of an array called by value
inline const char *copier(int type) { return type & REAL ? "copy_real" : type & INT ? "copy_int" : "copy_bool"; }
// the type letter of arrays and descriptors
inline char letter(int type) { return type & REAL ? 'r' : type & INT ? 'i' : type & BOOL ? 'b' : '?'; }
// the field of struct desc that holds a value or a location
inline const char *desc_field(int type, int lval)
{
    if (type & LABEL)
        return "label";
    return lval ? by_type(type, "real_ptr", "int_ptr", "bool_ptr") : by_type(type, "real_val", "int_val", "bool_val");
}

} // namespace runtime_names
