# The native build, named like the cross targets.
set(CMAKE_C_COMPILER gcc)
set(CMAKE_CXX_COMPILER g++)
