# Hosts that each need a process of their own: which services get loaded,
# and when, is process-wide state.
add_executable(vv_noload_host ${CMAKE_SOURCE_DIR}/tests/report/noload_host.c)
target_compile_options(vv_noload_host PRIVATE -std=c99 -Wall -Wextra -pedantic)
target_link_libraries(vv_noload_host PRIVATE vovavavi ${CMAKE_DL_LIBS} m)
add_dependencies(vv_noload_host vantassert vantstr)
add_test(NAME report.noload_host COMMAND vv_noload_host)
set_tests_properties(report.noload_host PROPERTIES ENVIRONMENT "VANTASSERT_SILENCIO=1")

add_library(vv_override_service SHARED ${CMAKE_SOURCE_DIR}/tests/report/override_service.c)
set_target_properties(vv_override_service PROPERTIES OUTPUT_NAME vantassert
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/host_service
  LINK_FLAGS "-Wl,-soname,libvantassert.so")
add_executable(vv_override_host ${CMAKE_SOURCE_DIR}/tests/report/override_host.c)
target_link_libraries(vv_override_host PRIVATE vovavavi ${CMAKE_DL_LIBS})
add_dependencies(vv_override_host vv_override_service vantassert)
add_test(NAME report.host_service_on_library_path COMMAND vv_override_host)
set_tests_properties(report.host_service_on_library_path PROPERTIES
  ENVIRONMENT "LD_LIBRARY_PATH=${CMAKE_BINARY_DIR}/host_service")

add_executable(vv_missing_host ${CMAKE_SOURCE_DIR}/tests/report/missing_host.c)
target_link_libraries(vv_missing_host PRIVATE ${CMAKE_DL_LIBS} m)
add_custom_command(TARGET vovavavi POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/lonely
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:vovavavi> ${CMAKE_BINARY_DIR}/lonely/libvovavavi.so)
add_test(NAME report.missing_service COMMAND vv_missing_host ${CMAKE_BINARY_DIR}/lonely/libvovavavi.so)
set_tests_properties(report.missing_service PROPERTIES
  PASS_REGULAR_EXPRESSION "vovavavi: internal error \\(no error service\\): \"x >= 0\\.\" defmath \\(VOVAVAVI\\.DLL\\), line [0-9]+\n(.*\n)?vovavavi: internal error \\(no error service\\): \"dy != 0\\. \\(mt_parametros_segmento\\): \\(1\\.500000, -2\\.250000\\)\" llamador \\(OTRO\\.DLL\\), line 77\n.*the host went on")

add_executable(vv_first_report_threads ${CMAKE_SOURCE_DIR}/tests/report/first_report_threads.cpp)
target_link_libraries(vv_first_report_threads PRIVATE vovavavi ${CMAKE_DL_LIBS} Threads::Threads)
add_dependencies(vv_first_report_threads vantassert vantstr)
add_test(NAME report.first_report_threads COMMAND vv_first_report_threads)
set_tests_properties(report.first_report_threads PROPERTIES ENVIRONMENT "VANTASSERT_SILENCIO=1")
