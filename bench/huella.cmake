# Fingerprint of every export's results and reports, to show that two builds
# of the library behave identically (see huella.cpp).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/bench/huella_llamadas.inc
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/huella_gen.py
          ${CMAKE_SOURCE_DIR}/include/vovavavi.h ${CMAKE_BINARY_DIR}/bench/huella_llamadas.inc
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/huella_gen.py ${CMAKE_SOURCE_DIR}/include/vovavavi.h)
add_executable(vv_huella ${CMAKE_CURRENT_LIST_DIR}/huella.cpp ${CMAKE_BINARY_DIR}/bench/huella_llamadas.inc)
# The seeded generator (azar.h) is the tests' own.
target_include_directories(vv_huella PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_BINARY_DIR}/bench
  ${CMAKE_SOURCE_DIR}/tests/support)
target_compile_options(vv_huella PRIVATE -O1 -ffp-contract=off -Wall -Wextra)
if(NOT WIN32)
  # Every reference is weak (an export that the library it runs with lacks, an
  # older build's for instance, is skipped): keep the library.
  target_link_options(vv_huella PRIVATE -Wl,--no-as-needed)
endif()
target_link_libraries(vv_huella PRIVATE vovavavi vantassert)

# The library again, its rounding mathematics functions recorded or replayed
# (matematicas/grabadas.cpp), built as the library is, under the library's
# file name in a folder of its own: run beside it (Windows) or with it first
# on LD_LIBRARY_PATH, vv_huella calls it instead of the library.
set(VV_GRABADAS_DIR ${CMAKE_BINARY_DIR}/grabadas)
add_library(vv_grabadas SHARED ${VOVAVAVI_SOURCES} ${CMAKE_CURRENT_LIST_DIR}/matematicas/grabadas.cpp)
set_target_properties(vv_grabadas PROPERTIES OUTPUT_NAME vovavavi
  VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}
  CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
  LIBRARY_OUTPUT_DIRECTORY ${VV_GRABADAS_DIR} RUNTIME_OUTPUT_DIRECTORY ${VV_GRABADAS_DIR}
  ARCHIVE_OUTPUT_DIRECTORY ${VV_GRABADAS_DIR})
get_target_property(vv_ipo vovavavi INTERPROCEDURAL_OPTIMIZATION)
# Out of link-time optimisation: the calls to sincos that the wrappers take
# appear only after it.
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/matematicas/grabadas.cpp
  PROPERTIES COMPILE_OPTIONS -fno-lto)
set_target_properties(vv_grabadas PROPERTIES INTERPROCEDURAL_OPTIMIZATION "${vv_ipo}")
target_include_directories(vv_grabadas PRIVATE ${CMAKE_SOURCE_DIR}/include ${CMAKE_SOURCE_DIR}/src)
target_compile_options(vv_grabadas PRIVATE $<TARGET_PROPERTY:vovavavi,COMPILE_OPTIONS>)
target_compile_definitions(vv_grabadas PRIVATE $<TARGET_PROPERTY:vovavavi,COMPILE_DEFINITIONS>)
target_link_options(vv_grabadas PRIVATE $<TARGET_PROPERTY:vovavavi,LINK_OPTIONS>)
foreach(f sin cos tan asin acos atan atan2 exp log log10 pow sincos)
  target_link_options(vv_grabadas PRIVATE -Wl,--wrap=${f})
endforeach()
add_dependencies(vv_grabadas vovavavi_exports)
# The services beside it, as beside the library (and on Windows the program).
add_custom_command(TARGET vv_grabadas POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:vantassert> $<TARGET_FILE:vantstr>
    $<$<BOOL:${WIN32}>:$<TARGET_FILE:vv_huella>> ${VV_GRABADAS_DIR})
add_dependencies(vv_grabadas vv_huella vantassert vantstr)
if(WIN32)
  set_target_properties(vv_grabadas PROPERTIES PREFIX "")
  target_sources(vv_grabadas PRIVATE ${VOVAVAVI_EXPORTS_DEF})
else()
  target_link_libraries(vv_grabadas PRIVATE ${CMAKE_DL_LIBS} m)
endif()
