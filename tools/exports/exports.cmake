# The export list.  The header's declarations are its one source (VV_API
# declares an export, VV_ALIAS_OF marks one more name of an entry point);
# tools/exports/gen_exports.py writes what the build, the tests and the
# packaging take from it, at build time, into ${CMAKE_BINARY_DIR}/exports/:
#
#   VOVAVAVI_EXPORTS_MAP      exports/vovavavi.map      ELF version script
#   VOVAVAVI_EXPORTS_DEF      exports/vovavavi.def      Windows module definition
#                                                       (LIBRARY vovavavi.dll)
#   VOVAVAVI_EXPORTS_LIST     exports/exports.txt       every exported name, sorted,
#                                                       one a line
#   VOVAVAVI_EXPORTS_ENTRIES  exports/entry_points.txt  one line per entry point:
#                                                       its function, then its aliases
#
# Target vovavavi_exports makes them.  The generator runs on the build machine,
# with its own Python 3, also when cross-compiling.

set(VOVAVAVI_EXPORTS_DIR ${CMAKE_BINARY_DIR}/exports)
set(VOVAVAVI_EXPORTS_MAP ${VOVAVAVI_EXPORTS_DIR}/vovavavi.map)
set(VOVAVAVI_EXPORTS_DEF ${VOVAVAVI_EXPORTS_DIR}/vovavavi.def)
set(VOVAVAVI_EXPORTS_LIST ${VOVAVAVI_EXPORTS_DIR}/exports.txt)
set(VOVAVAVI_EXPORTS_ENTRIES ${VOVAVAVI_EXPORTS_DIR}/entry_points.txt)
set(VOVAVAVI_EXPORTS_HEADER ${CMAKE_SOURCE_DIR}/include/vovavavi.h)
set(VOVAVAVI_EXPORTS_SCRIPT ${CMAKE_SOURCE_DIR}/tools/exports/gen_exports.py)

# A cross toolchain file may confine program searches to the target's root.
set(vv_find_mode ${CMAKE_FIND_ROOT_PATH_MODE_PROGRAM})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
find_package(Python3 3.6 REQUIRED COMPONENTS Interpreter)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM ${vv_find_mode})

add_custom_command(
  OUTPUT ${VOVAVAVI_EXPORTS_MAP} ${VOVAVAVI_EXPORTS_DEF} ${VOVAVAVI_EXPORTS_LIST}
    ${VOVAVAVI_EXPORTS_ENTRIES}
  COMMAND ${Python3_EXECUTABLE} ${VOVAVAVI_EXPORTS_SCRIPT} write ${VOVAVAVI_EXPORTS_HEADER}
    ${VOVAVAVI_EXPORTS_DIR}
  DEPENDS ${VOVAVAVI_EXPORTS_HEADER} ${VOVAVAVI_EXPORTS_SCRIPT}
  COMMENT "Export list from vovavavi.h"
  VERBATIM)
add_custom_target(vovavavi_exports DEPENDS ${VOVAVAVI_EXPORTS_MAP} ${VOVAVAVI_EXPORTS_DEF}
  ${VOVAVAVI_EXPORTS_LIST} ${VOVAVAVI_EXPORTS_ENTRIES})
