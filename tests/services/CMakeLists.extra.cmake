# The stand-in services: the string service's formats and the error service's
# record (vv_test_services), and where a formatted report goes when they
# cannot be found.
target_link_libraries(vv_test_services PRIVATE vantstr Threads::Threads)

# Copies of the library with no service beside it, and with the error service
# but no string service (loaded with dlopen: the Windows hosts of
# tests/report cover the DLL's fallback).
if(NOT WIN32)
  set(vv_alone ${CMAKE_BINARY_DIR}/services_none/libvovavavi.so)
  set(vv_half ${CMAKE_BINARY_DIR}/services_no_vantstr/libvovavavi.so)
  add_custom_command(OUTPUT ${vv_alone} ${vv_half}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/services_none
      ${CMAKE_BINARY_DIR}/services_no_vantstr
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:vovavavi> ${vv_alone}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:vovavavi> ${vv_half}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:vantassert> ${CMAKE_BINARY_DIR}/services_no_vantstr/
    DEPENDS vovavavi vantassert)
  add_custom_target(vv_service_copies DEPENDS ${vv_alone} ${vv_half})
  add_executable(vv_fallback_host ${CMAKE_CURRENT_LIST_DIR}/fallback_host.c)
  add_dependencies(vv_fallback_host vv_service_copies)
  target_link_libraries(vv_fallback_host PRIVATE ${CMAKE_DL_LIBS})
  set(vv_fallback_lines
    "vovavavi: internal error \\(no error service\\): \"dy != 0\\. \\(mt_parametros_segmento\\): \\(-1\\.250000, 2\\.500000\\)\" host \\(HOST\\.EXE\\), line 77\n"
    "vovavavi: internal error \\(no error service\\): \"dbl_long != 0\\. \\(mt_parametros_segmento\\): \\(0\\.000000, 0\\.000000\\)\" otro, line -4\n"
    "vovavavi: internal error \\(no error service\\): \"dy != 0\\. \\(mt_parametros_segmento\\): \\(3\\.000000, -0\\.500000\\)\" , line 5\n"
    "fallback host: lengths 0 and the host went on")
  string(CONCAT vv_fallback_lines ${vv_fallback_lines})
  foreach(vv_case "none|${vv_alone}" "no_vantstr|${vv_half}")
    string(REPLACE "|" ";" vv_case "${vv_case}")
    list(GET vv_case 0 vv_name)
    list(GET vv_case 1 vv_lib)
    add_test(NAME services.formatted_report_to_stderr_${vv_name} COMMAND vv_fallback_host ${vv_lib})
    set_tests_properties(services.formatted_report_to_stderr_${vv_name} PROPERTIES
      PASS_REGULAR_EXPRESSION "${vv_fallback_lines}")
  endforeach()
endif()

# The demo host's reports reach the error service.
if(TARGET demo_host)
  add_test(NAME services.demo_host_reports COMMAND demo_host)
  set_tests_properties(services.demo_host_reports PROPERTIES PASS_REGULAR_EXPRESSION
    "vantassert: internal error in defmath \\(VOVAVAVI\\.DLL\\), line [0-9]+: \"x >= 0\\.\".*vantassert: internal error in demo_host \\(DEMO\\), line [0-9]+: \"dy != 0\\. \\(mt_parametros_segmento\\): \\(1\\.500000, 2\\.000000\\)\"")
endif()
