# Compiler warnings for every target of the project.
function(wavelog_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()
