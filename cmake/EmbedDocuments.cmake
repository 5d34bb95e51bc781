# Writes every JSON file below DIRECTORY to OUTPUT as a C++ constant named after the file.
#   cmake -DDIRECTORY=... -DOUTPUT=... -P EmbedDocuments.cmake

file(GLOB_RECURSE documents ${DIRECTORY}/*.json)
set(code "")
foreach(document IN LISTS documents)
    get_filename_component(name ${document} NAME_WE)
    file(READ ${document} text)
    string(APPEND code "constexpr std::string_view ${name} = R\"json(${text})json\"sv;\n")
endforeach()
file(WRITE ${OUTPUT} "${code}")
