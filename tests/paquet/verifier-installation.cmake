# Installs the build into a scratch folder under the /usr prefix, as the package does, and
# compares the list of files installed with the expected one, line for line.
#   -DBUILD=<build folder> -DDEST=<scratch folder> -DATTENDU=<expected list>
#   -DMODULES_RELATIF=<the modules' folder as the program looks for it from its own>
file(REMOVE_RECURSE ${DEST})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr
    RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE erreurs
    COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE installes LIST_DIRECTORIES false RELATIVE ${DEST} ${DEST}/*)
list(SORT installes)
list(JOIN installes "\n" obtenu)
file(READ ${ATTENDU} attendu)
string(STRIP "${attendu}" attendu)
if(NOT obtenu STREQUAL attendu)
    message(FATAL_ERROR "Installed files differ.\nExpected:\n${attendu}\nInstalled:\n${obtenu}")
endif()
# The installed program finds the web windows' program from its own folder.
file(RELATIVE_PATH depuis ${DEST}/usr/bin ${DEST}/usr/libexec/vyr-did/VYR_DID_web)
if(NOT depuis STREQUAL "../libexec/vyr-did/VYR_DID_web")
    message(FATAL_ERROR "VYR_DID_web is not where VYR_DID looks for it: ${depuis}")
endif()
# ... and its modules (radio, printing, network) where it looks for them.
get_filename_component(modules ${DEST}/usr/bin/${MODULES_RELATIF} ABSOLUTE)
foreach(module vyr_module_radio vyr_module_impression vyr_module_reseau)
    if(NOT EXISTS ${modules}/${module}.so)
        message(FATAL_ERROR "${module}.so is not where VYR_DID looks for it: ${modules}")
    endif()
endforeach()
message(STATUS "${obtenu}")
