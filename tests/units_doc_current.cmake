# Fails when docs/units.md is not what the page tables generate now. A cross-built TOOL runs
# through EMULATOR.
execute_process(COMMAND ${EMULATOR} "${TOOL}" OUTPUT_VARIABLE generated RESULT_VARIABLE status)
file(READ "${DOC}" committed)
if(NOT status EQUAL 0 OR NOT generated STREQUAL committed)
  message(FATAL_ERROR "docs/units.md is out of date with the page tables: run 'make units'")
endif()
