# The widget floor's window, with the built-in pictures it shows; shared by the floors of start-up
# and of the tick. The target is made once.
include_guard(GLOBAL)

add_library(bench_floorwindow STATIC ${CMAKE_CURRENT_LIST_DIR}/floorwindow/floorwindow.cpp)
target_include_directories(bench_floorwindow PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(bench_floorwindow PUBLIC Qt6::Widgets)
qt_add_resources(bench_floorwindow "floorpictures"
  PREFIX "/"
  BASE ${PROJECT_SOURCE_DIR}/src/assets
  OPTIONS --no-compress
  FILES
    ${PROJECT_SOURCE_DIR}/src/assets/pictures/popup.bmp
    ${PROJECT_SOURCE_DIR}/src/assets/pictures/numbers.bmp
    ${PROJECT_SOURCE_DIR}/src/assets/pictures/again.bmp
    ${PROJECT_SOURCE_DIR}/src/assets/pictures/over.bmp
    ${PROJECT_SOURCE_DIR}/src/assets/pictures/foot.bmp
    ${PROJECT_SOURCE_DIR}/src/assets/pictures/banner.bmp
    ${PROJECT_SOURCE_DIR}/src/assets/pictures/scoreword.bmp
    ${PROJECT_SOURCE_DIR}/src/assets/pictures/timeword.bmp)
