# Fails when a tr() text of the sources has no finished Bulgarian translation. Runs lupdate over
# the sources into a copy of the catalogue (the source tree stays untouched), then lrelease on
# the copy, and reads lrelease's own report. Variables: LUPDATE, LRELEASE, SOURCE_DIR, TS_FILE,
# WORK_DIR, LUPDATE_OPTIONS (separated by spaces).
separate_arguments(options UNIX_COMMAND "${LUPDATE_OPTIONS}")
file(MAKE_DIRECTORY ${WORK_DIR})
set(copy ${WORK_DIR}/lumora_bg.ts)
file(COPY_FILE ${TS_FILE} ${copy})

execute_process(COMMAND ${LUPDATE} ${options} pc -ts ${copy}
    WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${result})")
endif()

execute_process(COMMAND ${LRELEASE} ${copy} -qm ${WORK_DIR}/lumora_bg.qm
    RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
message("${report}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lrelease failed (${result})")
endif()
if(NOT report MATCHES "\\(([0-9]+) finished and ([0-9]+) unfinished\\)")
    message(FATAL_ERROR "lrelease's report has no count of finished translations")
endif()
set(finished ${CMAKE_MATCH_1})
set(unfinished ${CMAKE_MATCH_2})
set(untranslated 0)
if(report MATCHES "Ignored ([0-9]+) untranslated")
    set(untranslated ${CMAKE_MATCH_1})
endif()
if(finished EQUAL 0 OR unfinished GREATER 0 OR untranslated GREATER 0)
    # Name the texts, as the updated copy holds them.
    file(READ ${copy} ts)
    string(REGEX MATCHALL "<source>[^<]*</source>[^<]*(<[a-z]*comment>[^<]*</[a-z]*comment>[^<]*)*<translation type=\"unfinished\"" open "${ts}")
    foreach(entry IN LISTS open)
        string(REGEX REPLACE "^<source>([^<]*)</source>.*" "\\1" text "${entry}")
        message("    not translated: ${text}")
    endforeach()
    message(FATAL_ERROR "${unfinished} unfinished and ${untranslated} untranslated texts: run "
        "the target update_translations and translate them in pc/translations/lumora_bg.ts")
endif()
message("All ${finished} texts have a Bulgarian translation.")
