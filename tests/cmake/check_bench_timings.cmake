# The timings mathivo-bench-cli prints on standard error are the ones bench/README.md names,
# no more and no fewer. Run with -DCLI=<mathivo-bench-cli> -DREADME=<bench/README.md>.
file(WRITE ${WORK}/operands "17\n5\n")
execute_process(COMMAND ${CLI} divmod INPUT_FILE ${WORK}/operands
                OUTPUT_VARIABLE results ERROR_VARIABLE timings RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT results STREQUAL "3\n2\n")
  message(FATAL_ERROR "mathivo-bench-cli divmod: status ${status}, output '${results}'")
endif()
string(REGEX MATCHALL "[a-z_]+_s=" printed "${timings}")
file(READ ${README} readme)
string(REGEX MATCHALL "`[a-z_]+_s=" named "${readme}")
list(TRANSFORM named REPLACE "^`" "")
list(REMOVE_DUPLICATES named)
list(SORT printed)
list(SORT named)
if(NOT printed STREQUAL named)
  message(FATAL_ERROR "bench/README.md names '${named}', the command prints '${printed}'")
endif()
