# The module-definition file of vovavavi.dll, written in the build folder
# from the export list.
set(VOVAVAVI_DEF ${CMAKE_BINARY_DIR}/vovavavi.def)
add_custom_command(OUTPUT ${VOVAVAVI_DEF}
  COMMAND ${CMAKE_COMMAND} -DLIST=${CMAKE_SOURCE_DIR}/tests/support/exports.txt
    -DOUT=${VOVAVAVI_DEF} -P ${CMAKE_SOURCE_DIR}/cmake/vovavavi-def.cmake
  DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/exports.txt ${CMAKE_SOURCE_DIR}/cmake/vovavavi-def.cmake
  COMMENT "vovavavi.def")
add_custom_target(vovavavi_def DEPENDS ${VOVAVAVI_DEF})
