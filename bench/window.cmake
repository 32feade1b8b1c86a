# The main window in a real window: opening, Add Node, typing and Tab until idle. Run it with
# bench/window_bench.sh, which gives it Xvfb, a window manager and fresh settings.
find_package(benchmark REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Test)
add_executable(bench_window ${CMAKE_CURRENT_LIST_DIR}/bench_window.cpp)
target_link_libraries(bench_window PRIVATE zkr_app benchmark::benchmark Qt6::Widgets Qt6::Test)
target_compile_definitions(bench_window PRIVATE ZKR_WRITE_TREE="$<TARGET_FILE:zkr_write_tree>")
add_dependencies(bench_window zkr_write_tree)

# The outcome table, the branch-check panel and the marks after one edit.
add_executable(bench_outcomes ${CMAKE_CURRENT_LIST_DIR}/bench_outcomes.cpp ${CMAKE_CURRENT_LIST_DIR}/bench_trees.h)
target_link_libraries(bench_outcomes PRIVATE zkr_app zkr_gui_bench_main benchmark::benchmark Qt6::Widgets Qt6::Test)

# Counts out of N on large trees, and a count typed in the main window.
add_executable(bench_counts ${CMAKE_CURRENT_LIST_DIR}/bench_counts.cpp ${CMAKE_CURRENT_LIST_DIR}/bench_trees.h)
target_link_libraries(bench_counts PRIVATE zkr_app zkr_gui_bench_main benchmark::benchmark Qt6::Widgets Qt6::Test)
