# golden_cases(PREFIX): one CTest test per program x.alg and per table
# x.cases in the calling folder, checked by golden.sh.
function(golden_cases prefix)
  file(GLOB cases ${CMAKE_CURRENT_SOURCE_DIR}/*.alg ${CMAKE_CURRENT_SOURCE_DIR}/*.cases)
  foreach(case ${cases})
    get_filename_component(name ${case} NAME)
    add_test(NAME ${prefix}/${name}
      COMMAND sh ${PROJECT_SOURCE_DIR}/tests/harness/golden.sh
        $<TARGET_FILE:olpran> ${CMAKE_C_COMPILER} "${ALGOL_TEST_CFLAGS}"
        ${CMAKE_BINARY_DIR}/include ${CMAKE_CURRENT_BINARY_DIR}/work ${case})
  endforeach()
endfunction()
