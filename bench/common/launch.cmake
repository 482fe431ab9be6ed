# What the benchmarks that start programs of the build share: the child-process helpers and the
# first-paint plugin. Included by each of them; the targets are made once.
include_guard(GLOBAL)

add_library(bench_launch STATIC ${CMAKE_CURRENT_LIST_DIR}/childprocess.cpp ${CMAKE_CURRENT_LIST_DIR}/platforms.cpp)
target_include_directories(bench_launch PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)

# Qt looks for generic plugins in the generic/ folder of each plugin path.
set(bench_plugin_root ${CMAKE_BINARY_DIR}/bench-plugins)
add_library(firstpaint MODULE ${CMAKE_CURRENT_LIST_DIR}/firstpaint/firstpaint.cpp)
target_link_libraries(firstpaint PRIVATE Qt6::Widgets)
set_target_properties(firstpaint PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${bench_plugin_root}/generic)

add_library(roundwatch MODULE ${CMAKE_CURRENT_LIST_DIR}/roundwatch/roundwatch.cpp)
target_link_libraries(roundwatch PRIVATE Qt6::Widgets)
set_target_properties(roundwatch PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${bench_plugin_root}/generic)
