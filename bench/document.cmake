# Benchmarks of the document layer: reading and writing large documents, undo snapshots.
find_package(benchmark REQUIRED)
add_executable(bench_document ${CMAKE_CURRENT_LIST_DIR}/bench_document.cpp)
target_link_libraries(bench_document PRIVATE zkr_document benchmark::benchmark)
