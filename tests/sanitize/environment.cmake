# RB_SANITIZER_ENV: the NAME=value lines of options.txt, for ctest.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/options.txt _rb_lines REGEX "^[A-Z_]+=")
set(RB_SANITIZER_ENV "")
foreach(_l IN LISTS _rb_lines)
  string(REPLACE "@DIR@" "${CMAKE_CURRENT_LIST_DIR}" _l "${_l}")
  list(APPEND RB_SANITIZER_ENV "${_l}")
endforeach()
# A change of the options reconfigures.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/options.txt)
