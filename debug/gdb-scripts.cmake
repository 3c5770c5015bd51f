# Writes the object file ALGOL_GDB_OBJECT whose .debug_gdb_scripts section
# names the Python file ALGOL_GDB_SCRIPT, compiled with ALGOL_GDB_CC.  A
# program linked with the object has gdb load that file (when gdb's
# auto-load safe-path allows its folder).  Run with cmake -P, or included by
# the install step, where the prefix is known at last.
foreach(var ALGOL_GDB_SCRIPT ALGOL_GDB_OBJECT ALGOL_GDB_CC)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "gdb-scripts.cmake: ${var} is not set")
  endif()
endforeach()
if(NOT IS_ABSOLUTE "${ALGOL_GDB_SCRIPT}")
  message(FATAL_ERROR "gdb-scripts.cmake: the script's path ${ALGOL_GDB_SCRIPT} is not absolute")
endif()
if(ALGOL_GDB_SCRIPT MATCHES "[\n\r]")
  message(FATAL_ERROR "gdb-scripts.cmake: the script's path holds a line end")
endif()

# The entry: byte 1 (a Python file by name), the path, a zero byte.  The
# section's strings are mergeable, so that the entry is kept once however
# many objects bring it.
string(REPLACE "\\" "\\\\" path "${ALGOL_GDB_SCRIPT}")
string(REPLACE "\"" "\\\"" path "${path}")
get_filename_component(dir "${ALGOL_GDB_OBJECT}" DIRECTORY)
file(MAKE_DIRECTORY "${dir}")
set(source "${ALGOL_GDB_OBJECT}.s")
file(WRITE "${source}"
  "\t.pushsection \".debug_gdb_scripts\", \"MS\", %progbits, 1\n"
  "\t.byte 1\n"
  "\t.asciz \"${path}\"\n"
  "\t.popsection\n"
  "\t.section .note.GNU-stack, \"\", %progbits\n")
execute_process(COMMAND ${ALGOL_GDB_CC} -c "${source}" -o "${ALGOL_GDB_OBJECT}"
  RESULT_VARIABLE status)
file(REMOVE "${source}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gdb-scripts.cmake: ${ALGOL_GDB_CC} could not assemble ${ALGOL_GDB_OBJECT}")
endif()
