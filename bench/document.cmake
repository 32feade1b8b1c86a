# Benchmarks of the document layer: reading and writing large documents, undo snapshots.
zkr_add_benchmark(bench_document SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_document.cpp
  LIBS zkr_document)
