# Every test of the build folder BUILD has a name that reads well and stays
# the same from build to build: no printed parameter (GetParam, TypeParam,
# a byte dump, an address), no blank, and no bare index where a
# parameterised suite's name generator should name the case.
#   cmake -DCTEST=<ctest> -DBUILD=<build folder> -P test_names.cmake
execute_process(COMMAND ${CTEST} -N --test-dir ${BUILD}
  OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ctest -N failed")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(bad "")
set(count 0)
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^ *Test +#[0-9]+: (.*)$")
    continue()
  endif()
  set(name "${CMAKE_MATCH_1}")
  math(EXPR count "${count} + 1")
  if(name MATCHES "GetParam|TypeParam|[ \t#<>]" OR name MATCHES "0x[0-9a-fA-F]+"
     OR name MATCHES "/[0-9]+$")
    string(APPEND bad "  ${name}\n")
  endif()
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "no tests listed in ${BUILD}")
endif()
if(NOT bad STREQUAL "")
  message(FATAL_ERROR "test names that print a parameter or an index:\n${bad}")
endif()
message(STATUS "${count} test names read well")
