# Benchmarks of the output layer: copyDiag, the JPEG path, exports and clipboard copies.
find_package(benchmark REQUIRED)
add_executable(bench_output ${CMAKE_CURRENT_LIST_DIR}/bench_output.cpp)
target_link_libraries(bench_output PRIVATE zkr_output zkr_format zkr_test_doubles zkr_gui_bench_main benchmark::benchmark Qt6::Widgets)
