# Benchmarks of the renderer: diagDraw in edit view with real editors, print view into an image.
find_package(benchmark REQUIRED)
add_executable(bench_render ${CMAKE_CURRENT_LIST_DIR}/bench_render.cpp)
target_link_libraries(bench_render PRIVATE zkr_test_doubles zkr_view zkr_format zkr_gui_bench_main benchmark::benchmark)

add_executable(bench_labels ${CMAKE_CURRENT_LIST_DIR}/bench_labels.cpp)
target_link_libraries(bench_labels PRIVATE zkr_render zkr_format zkr_gui_bench_main benchmark::benchmark)
