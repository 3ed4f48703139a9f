# Runs the probe window once well (its control array of two keys is one name, and so is its submenu with the item
# that opens it) and once per fault; each fault must stop it with the window and the name.
execute_process(COMMAND "${PROGRAM}" RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0 OR NOT "${out}" MATCHES "probe loaded, its first box text1")
    message(FATAL_ERROR "the probe without a fault did not load and run:\n${out}${err}")
endif()
foreach(case "repeated|probe has two controls named Picture1"
             "repeated_index|probe has two controls named Keys"
             "repeated_item|probe has two controls named open_costs"
             "unknown_box|probe has no control Text9"
             "unknown_choice|probe has no control Option9")
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts 0 fault)
    list(GET parts 1 expected)
    execute_process(COMMAND "${PROGRAM}" ${fault} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(result EQUAL 0 OR "${out}" MATCHES "probe loaded")
        message(FATAL_ERROR "${fault}: the program went on:\n${out}${err}")
    endif()
    if(NOT "${out}${err}" MATCHES "${expected}")
        message(FATAL_ERROR "${fault}: the stop does not say \"${expected}\":\n${out}${err}")
    endif()
endforeach()
