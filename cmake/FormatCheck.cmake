# Fails when a C++ file of src/, tests/, bench/ or fuzz/ is not as clang-format writes it (the layer
# check's fixtures excepted): cmake -DSOURCE_DIR=<root> -DCLANG_FORMAT=<clang-format> -P FormatCheck.cmake
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE files "${SOURCE_DIR}/src/*.cpp" "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/tests/*.cpp"
     "${SOURCE_DIR}/tests/*.h" "${SOURCE_DIR}/bench/*.cpp" "${SOURCE_DIR}/bench/*.h" "${SOURCE_DIR}/fuzz/*.cpp"
     "${SOURCE_DIR}/fuzz/*.h")
list(FILTER files EXCLUDE REGEX "/tests/layers/")
execute_process(COMMAND "${CLANG_FORMAT}" --dry-run --Werror ${files}
                WORKING_DIRECTORY "${SOURCE_DIR}" RESULT_VARIABLE result ERROR_VARIABLE report)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "Not formatted (run clang-format -i on these files):\n${report}")
endif()
