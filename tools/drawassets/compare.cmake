# Draws the pictures afresh into FRESH and compares every file with its committed copy in COMMITTED:
# through the program LOOKALIKE, which lets a new rasteriser's shading through, or without it byte for byte.
file(REMOVE_RECURSE ${FRESH})
execute_process(COMMAND ${DRAWASSETS} ${FRESH} RESULT_VARIABLE drawn)
if(NOT drawn EQUAL 0)
  message(FATAL_ERROR "drawassets failed: ${drawn}")
endif()

file(GLOB_RECURSE fresh_files RELATIVE ${FRESH} ${FRESH}/*)
file(GLOB_RECURSE committed_files RELATIVE ${COMMITTED} ${COMMITTED}/pictures/* ${COMMITTED}/cursors/*
     ${COMMITTED}/icons/*)
list(SORT fresh_files)
list(SORT committed_files)
if(NOT fresh_files STREQUAL committed_files)
  message(FATAL_ERROR "drawn files differ from committed ones:\n drawn: ${fresh_files}\n committed: ${committed_files}")
endif()

set(differing)
foreach(name ${fresh_files})
  if(LOOKALIKE)
    execute_process(COMMAND ${LOOKALIKE} ${FRESH}/${name} ${COMMITTED}/${name} RESULT_VARIABLE same)
  else()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${FRESH}/${name} ${COMMITTED}/${name}
                    RESULT_VARIABLE same)
  endif()
  if(NOT same EQUAL 0)
    list(APPEND differing ${name})
  endif()
endforeach()
if(differing)
  message(FATAL_ERROR "redrawn files differ from the committed ones (run the drawassets-update target): ${differing}")
endif()

# The scalable icon is the same drawing as the pixel ones.
if(LOOKALIKE)
  execute_process(COMMAND ${LOOKALIKE} ${FRESH}/icons/splatto.svg ${COMMITTED}/icons/splatto-64.png
                  RESULT_VARIABLE same)
  if(NOT same EQUAL 0)
    message(FATAL_ERROR "the scalable icon does not look like the 64-pixel one")
  endif()
endif()
