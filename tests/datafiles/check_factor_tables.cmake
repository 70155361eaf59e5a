# Runs the factor-table generator into a fresh folder and compares every table
# byte for byte with the committed one.
# cmake -DPYTHON=... -DGENERATOR=... -DCOMMITTED=<data folder> -DOUT=<scratch folder> -P check_factor_tables.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${PYTHON} ${GENERATOR} ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "generator failed: ${rc}")
endif()
set(failed "")
foreach(table ROFfw.ini ROFfg.ini ROFfr.ini)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${COMMITTED}/${table} ${OUT}/${table}
                  RESULT_VARIABLE differ)
  if(differ)
    list(APPEND failed ${table})
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "committed tables differ from the generator's output: ${failed}\n"
                      "regenerate with: python3 data/tables/make_factor_tables.py")
endif()
file(REMOVE_RECURSE ${OUT})
message(STATUS "factor tables match their generator")
