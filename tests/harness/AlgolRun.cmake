# algol_run_cases(DIR PREFIX [OPTION]): one CTest test per Algol program (x.alg
# or x.a60) in DIR that has a known answer x.out beside it.  An OPTION (-O) is
# given to olpran for each translation.
function(algol_run_cases dir prefix)
  set(option "${ARGN}")
  set(workname work)
  if(option)
    set(workname work-${prefix})
  endif()
  file(GLOB cases ${dir}/*.alg ${dir}/*.a60)
  foreach(case ${cases})
    get_filename_component(name ${case} NAME_WE)
    if(EXISTS ${dir}/${name}.out)
      add_test(NAME ${prefix}/${name}
        COMMAND sh ${PROJECT_SOURCE_DIR}/tests/harness/run_case.sh
          ${CMAKE_BINARY_DIR}/bin ${CMAKE_BINARY_DIR}/include ${CMAKE_BINARY_DIR}/lib
          ${CMAKE_C_COMPILER} "${ALGOL_TEST_CFLAGS}"
          ${CMAKE_CURRENT_BINARY_DIR}/${workname} ${case} ${option})
    endif()
  endforeach()
endfunction()
