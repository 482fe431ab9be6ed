# Configures the project in a fresh folder as `make run` does (BUILD_TESTING off) on a machine
# without GoogleTest, Google Benchmark and Qt Test: the game and its tools must configure, with no test.
# Expects SOURCE, FOLDER and GENERATOR.
file(REMOVE_RECURSE ${FOLDER})
execute_process(
  COMMAND ${CMAKE_COMMAND} -G ${GENERATOR} -S ${SOURCE} -B ${FOLDER} -DBUILD_TESTING=OFF
          -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
          -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)
if(status EQUAL 0)
  execute_process(COMMAND ${CMAKE_CTEST_COMMAND} -N WORKING_DIRECTORY ${FOLDER} OUTPUT_VARIABLE listed)
endif()
file(REMOVE_RECURSE ${FOLDER})
if(NOT status EQUAL 0)
  message(FATAL_ERROR "configuring without the test libraries failed:\n${errors}")
endif()
if(NOT output MATCHES "BUILD_TESTING is off: the tests and benchmarks are left out")
  message(FATAL_ERROR "the configure did not leave the tests out:\n${output}")
endif()
if(NOT listed MATCHES "Total Tests: 0")
  message(FATAL_ERROR "the configure without tests still registered tests:\n${listed}")
endif()
