# Writes the module-definition file of vovavavi.dll from the export list:
# every name, the other names of an alias group as "alias = target".
#   cmake -DLIST=exports.txt -DOUT=vovavavi.def -P vovavavi-def.cmake
set(aliases
  cambtipo_bool_a_ulong=cambtipo_bool_a_int
  cambtipo_long_a_time_t=cambtipo_nousar_unsigned_long_a_ptr
  cambtipo_size_t_a_int64=cambtipo_size_t_a_unsigned_int64
  cambtipo_unsigned_long_a_int64=cambtipo_size_t_a_unsigned_int64
  cambtipo_time_t_a_unsigned_long=cambtipo_size_t_a_unsigned_long)
file(STRINGS ${LIST} names)
set(text "EXPORTS\n")
foreach(name ${names})
  set(line ${name})
  foreach(a ${aliases})
    string(REPLACE "=" ";" pair ${a})
    list(GET pair 0 alias)
    list(GET pair 1 target)
    if(name STREQUAL alias)
      set(line "${alias} = ${target}")
    endif()
  endforeach()
  string(APPEND text "${line}\n")
endforeach()
file(WRITE ${OUT}.tmp "${text}")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
