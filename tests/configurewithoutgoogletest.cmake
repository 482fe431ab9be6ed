# Configures the project in a fresh folder as `make run` does on a machine without GoogleTest and
# Google Benchmark; the game and its tools must configure with the tests left out.
# Expects SOURCE, FOLDER and GENERATOR.
file(REMOVE_RECURSE ${FOLDER})
execute_process(
  COMMAND ${CMAKE_COMMAND} -G ${GENERATOR} -S ${SOURCE} -B ${FOLDER}
          -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)
file(REMOVE_RECURSE ${FOLDER})
if(NOT status EQUAL 0)
  message(FATAL_ERROR "configuring without GoogleTest failed:\n${errors}")
endif()
if(NOT output MATCHES "GoogleTest not found: the tests are left out")
  message(FATAL_ERROR "the configure did not leave the tests out:\n${output}")
endif()
