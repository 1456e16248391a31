# The benchmark's check-free forms, built from bench/limite/ (no peer library).
target_link_libraries(vv_test_bench PRIVATE vv_limite_estatica)
