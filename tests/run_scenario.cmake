# Runs one golden scenario: feeds NAME.replay to the replay driver and compares what it prints
# with NAME.out. Usage: cmake -DDRIVER=... -DSCENARIO=dir/NAME [-DEXPECT_STATUS=N]
# [-DEMULATOR=runner] -P this file; a cross-built driver runs through the runner.
if(NOT DEFINED EXPECT_STATUS)
  set(EXPECT_STATUS 0)
endif()
execute_process(
  COMMAND ${EMULATOR} "${DRIVER}" "${SCENARIO}.replay"
  OUTPUT_VARIABLE actual
  ERROR_VARIABLE diagnostics
  RESULT_VARIABLE status)
file(READ "${SCENARIO}.out" expected)
if(NOT status STREQUAL EXPECT_STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${EXPECT_STATUS}\n${diagnostics}")
endif()
if(NOT actual STREQUAL expected)
  get_filename_component(name "${SCENARIO}" NAME)
  set(actualFile "${CMAKE_CURRENT_BINARY_DIR}/${name}.actual")
  file(WRITE "${actualFile}" "${actual}")
  execute_process(COMMAND diff -u "${SCENARIO}.out" "${actualFile}" OUTPUT_VARIABLE difference)
  message(FATAL_ERROR "output differs from ${name}.out (actual output in ${actualFile}):\n"
                      "${difference}\n${diagnostics}")
endif()
