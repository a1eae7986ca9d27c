# Writes OUTPUT, a header that holds the hash of the files in SOURCES (separated by "|") under NAME. Files are known
# by their names alone, so that copies of the project in different places agree.
string(REPLACE "|" ";" sources "${SOURCES}")
set(all "")
foreach(source IN LISTS sources)
    file(READ ${source} text)
    get_filename_component(name ${source} NAME)
    string(APPEND all "${name}\n${text}\n")
endforeach()
string(SHA256 hash "${all}")
file(WRITE ${OUTPUT}.new "#pragma once\n\n#include <string_view>\n\nnamespace fb::bake {\n\n"
                         "inline constexpr std::string_view ${NAME} = \"${hash}\";\n\n} // namespace fb::bake\n")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
