# The version macros of include/vovavavi.h must be those of project() and of
# the library's SONAME: a header that names another version stops the
# configuration.
file(STRINGS ${CMAKE_SOURCE_DIR}/include/vovavavi.h vv_version_defines
  REGEX "^#define VOVAVAVI_(VERSION|SOVERSION)")
get_target_property(vv_soversion vovavavi SOVERSION)
if(NOT vv_soversion)
  # A DLL has no SONAME; its version is the major one.
  set(vv_soversion ${PROJECT_VERSION_MAJOR})
endif()
foreach(vv_pair
    "VERSION_MAJOR|${PROJECT_VERSION_MAJOR}" "VERSION_MINOR|${PROJECT_VERSION_MINOR}"
    "VERSION_PATCH|${PROJECT_VERSION_PATCH}" "VERSION|\"${PROJECT_VERSION}\""
    "SOVERSION|${vv_soversion}")
  string(REPLACE "|" ";" vv_pair "${vv_pair}")
  list(GET vv_pair 0 vv_macro)
  list(GET vv_pair 1 vv_want)
  set(vv_got "")
  foreach(vv_line ${vv_version_defines})
    if(vv_line MATCHES "^#define VOVAVAVI_${vv_macro}[ \t]+([^ \t]+)")
      set(vv_got "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  if(NOT vv_got STREQUAL vv_want)
    message(FATAL_ERROR "include/vovavavi.h: VOVAVAVI_${vv_macro} is '${vv_got}', "
      "the build says ${vv_want}: update the header's version macros")
  endif()
endforeach()
