# Runs a data generator (the factor tables' unless FILES names others) into a
# fresh folder and compares every file byte for byte with the committed one.
# cmake -DPYTHON=... -DGENERATOR=... -DCOMMITTED=<data folder> -DOUT=<scratch folder> [-DFILES=a;b] -P check_factor_tables.cmake
if(NOT FILES)
  set(FILES ROFfw.ini ROFfg.ini ROFfr.ini)
endif()
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${PYTHON} ${GENERATOR} ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "generator failed: ${rc}")
endif()
set(failed "")
foreach(table ${FILES})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${COMMITTED}/${table} ${OUT}/${table}
                  RESULT_VARIABLE differ)
  if(differ)
    list(APPEND failed ${table})
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "committed files differ from the generator's output: ${failed}\n"
                      "regenerate with: python3 ${GENERATOR}")
endif()
file(REMOVE_RECURSE ${OUT})
message(STATUS "${FILES} match their generator")
