# The warnings every target is built with (VOVAVAVI_WARNING_FLAGS), errors
# with VOVAVAVI_WARNINGS_AS_ERRORS.  Read by the build (vovavavi_settings.cmake)
# and by the fuzz targets' own project (fuzz/CMakeLists.txt).
option(VOVAVAVI_WARNINGS_AS_ERRORS "Fail the build on any compiler warning" OFF)
set(VOVAVAVI_WARNING_FLAGS -Wall -Wextra -Wconversion -Wsign-conversion)
if(VOVAVAVI_WARNINGS_AS_ERRORS)
  list(APPEND VOVAVAVI_WARNING_FLAGS -Werror)
endif()
