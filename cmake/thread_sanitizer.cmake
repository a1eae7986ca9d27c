# Read by ctest in a thread-sanitizer build: the suppressions for what the sanitizer cannot see into.
set(ENV{TSAN_OPTIONS} "suppressions=${CMAKE_CURRENT_LIST_DIR}/../tests/thread_sanitizer.supp $ENV{TSAN_OPTIONS}")
