# Runs the program and expects it to stop, naming the missing service.
execute_process(COMMAND "${PROGRAM}" RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(result EQUAL 0)
    message(FATAL_ERROR "a message box was asked for with no service installed, and the program went on")
endif()
if(NOT "${out}${err}" MATCHES "No message service is installed")
    message(FATAL_ERROR "the stop does not name the missing service:\n${out}${err}")
endif()
