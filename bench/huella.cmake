# Fingerprint of every export's results and reports, to show that two builds
# of the library behave identically (see huella.cpp).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/bench/huella_llamadas.inc
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/huella_gen.py
          ${CMAKE_SOURCE_DIR}/include/vovavavi.h ${CMAKE_BINARY_DIR}/bench/huella_llamadas.inc
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/huella_gen.py ${CMAKE_SOURCE_DIR}/include/vovavavi.h)
add_executable(vv_huella ${CMAKE_CURRENT_LIST_DIR}/huella.cpp ${CMAKE_BINARY_DIR}/bench/huella_llamadas.inc)
target_include_directories(vv_huella PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_BINARY_DIR}/bench)
target_compile_options(vv_huella PRIVATE -O1 -ffp-contract=off -Wall -Wextra)
if(NOT WIN32)
  # Every reference is weak (exports not built yet are skipped): keep the library.
  target_link_options(vv_huella PRIVATE -Wl,--no-as-needed)
endif()
target_link_libraries(vv_huella PRIVATE vovavavi vantassert)
