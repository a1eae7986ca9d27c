# Read by ctest in an address-sanitizer build: the suppressions for leaks in what we do not build.
set(suppressions "${CMAKE_CURRENT_LIST_DIR}/../tests/leak_sanitizer.supp")
set(ENV{LSAN_OPTIONS} "suppressions=${suppressions} print_suppressions=0 $ENV{LSAN_OPTIONS}")
