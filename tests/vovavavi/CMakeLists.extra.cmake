# The significant-digit rounding reads REDONDEAR once per process: each case
# runs the host program in a process of its own, under its own environment.
find_package(Threads REQUIRED)
add_executable(vv_redondear_host ${CMAKE_CURRENT_LIST_DIR}/redondear_host.cpp)
target_link_libraries(vv_redondear_host PRIVATE vovavavi vantassert Threads::Threads)
target_compile_options(vv_redondear_host PRIVATE -ffp-contract=off)

set(vv_redondear_cases
  "con|REDONDEAR=1"
  "con_vacio|REDONDEAR="
  "sin|--unset=REDONDEAR"
  "tarde|--unset=REDONDEAR"
  "hilos|REDONDEAR=si")
foreach(vv_case ${vv_redondear_cases})
  string(REPLACE "|" ";" vv_case "${vv_case}")
  list(GET vv_case 0 vv_name)
  list(GET vv_case 1 vv_env)
  string(REGEX REPLACE "_.*" "" vv_mode "${vv_name}")
  add_test(NAME vovavavi.redondear.${vv_name}
    COMMAND ${CMAKE_COMMAND} -E env ${vv_env} $<TARGET_FILE:vv_redondear_host> ${vv_mode})
  set_tests_properties(vovavavi.redondear.${vv_name} PROPERTIES ENVIRONMENT "VANTASSERT_SILENCIO=1")
endforeach()
