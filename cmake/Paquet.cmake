# What `cmake --install` puts in place besides the two programs (their rules are beside their
# targets), and the Debian package built from it by `cpack -G DEB`.

set(VYR_ID_APPLI "fr.vyrdid.VYR_DID" CACHE STRING "AppStream id, also the desktop entry's and the icon's name")
# The program names its desktop entry (the task bar finds its icon by it).
target_compile_definitions(vyr_app PRIVATE VYR_ID_APPLI="${VYR_ID_APPLI}")
set(VYR_MAINTENEUR "VYR_DID developers <vyr-did@example.org>" CACHE STRING "Package maintainer, Name <address>")
set(VYR_LICENCE_PROJET "LicenseRef-proprietary" CACHE STRING "The program's licence (SPDX)")
set(VYR_ADRESSE_PROJET "" CACHE STRING "The project's home page (https://...), for the metadata")
set(VYR_ADRESSE_CAPTURES "" CACHE STRING "Where docs/*.png are published (https://.../docs), for the metadata")

set(VYR_DOC ${CMAKE_INSTALL_DATADIR}/doc/vyr-did)
set(paquet ${PROJECT_BINARY_DIR}/paquet)

# The metadata's addresses: the home page and the screenshots of the README, when known.
set(VYR_BLOC_ADRESSES "")
if(VYR_ADRESSE_PROJET)
    string(APPEND VYR_BLOC_ADRESSES "  <url type=\"homepage\">${VYR_ADRESSE_PROJET}</url>\n")
endif()
if(VYR_ADRESSE_CAPTURES)
    string(APPEND VYR_BLOC_ADRESSES "  <screenshots>\n")
    foreach(capture IN ITEMS
            "main-window|The main window: the entry panel and the log|La fenêtre principale : la saisie et le journal"
            "awards|The award progress|L'avancement des diplômes"
            "map|The map of the departments contacted|La carte des départements contactés"
            "recherche-indicatif|The call sign search|La recherche par indicatif"
            "cluster|The DX cluster top list|Les listes du cluster DX")
        string(REPLACE "|" ";" capture "${capture}")
        list(GET capture 0 image)
        list(GET capture 1 en)
        list(GET capture 2 fr)
        set(type "")
        if(image STREQUAL "main-window")
            set(type " type=\"default\"")
        endif()
        string(APPEND VYR_BLOC_ADRESSES "    <screenshot${type}>\n"
               "      <image>${VYR_ADRESSE_CAPTURES}/${image}.png</image>\n"
               "      <caption>${en}</caption>\n"
               "      <caption xml:lang=\"fr\">${fr}</caption>\n"
               "    </screenshot>\n")
    endforeach()
    string(APPEND VYR_BLOC_ADRESSES "  </screenshots>\n")
endif()
if(VYR_LICENCE_PROJET STREQUAL "LicenseRef-proprietary")
    set(VYR_TEXTE_LICENCE "No licence has been granted yet: all rights reserved by the authors.")
else()
    set(VYR_TEXTE_LICENCE "See the licence text shipped with the sources.")
endif()

configure_file(packaging/vyr-did.desktop.in ${paquet}/${VYR_ID_APPLI}.desktop @ONLY)
configure_file(packaging/vyr-did.metainfo.xml.in ${paquet}/${VYR_ID_APPLI}.metainfo.xml @ONLY)
configure_file(packaging/copyright.in ${paquet}/copyright @ONLY)
configure_file(packaging/VYR_DID.1 ${paquet}/VYR_DID.1 @ONLY)
configure_file(packaging/changelog ${paquet}/changelog @ONLY)

# The manual page and the changelog are shipped compressed, as Debian wants them; the icon in
# PNG sizes is drawn from its SVG.
find_program(GZIP gzip REQUIRED)
find_program(RSVG_CONVERT rsvg-convert)
set(sorties ${paquet}/VYR_DID.1.gz ${paquet}/changelog.gz)
add_custom_command(OUTPUT ${paquet}/VYR_DID.1.gz ${paquet}/changelog.gz
    COMMAND ${GZIP} -9nfk ${paquet}/VYR_DID.1 ${paquet}/changelog
    DEPENDS ${paquet}/VYR_DID.1 ${paquet}/changelog
    COMMENT "Compressing the manual page and the changelog")
set(VYR_TAILLES_ICONE 16 22 24 32 48 64 128 256)
if(RSVG_CONVERT)
    foreach(taille IN LISTS VYR_TAILLES_ICONE)
        set(png ${paquet}/icones/${taille}/${VYR_ID_APPLI}.png)
        add_custom_command(OUTPUT ${png}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${paquet}/icones/${taille}
            COMMAND ${RSVG_CONVERT} -w ${taille} -h ${taille} ${PROJECT_SOURCE_DIR}/packaging/vyr-did.svg -o ${png}
            DEPENDS ${PROJECT_SOURCE_DIR}/packaging/vyr-did.svg
            COMMENT "Drawing the ${taille} px icon")
        list(APPEND sorties ${png})
        install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${taille}x${taille}/apps)
    endforeach()
else()
    message(WARNING "rsvg-convert not found (package librsvg2-bin): the icon is installed as SVG only")
endif()
add_custom_target(vyr_paquet_fichiers ALL DEPENDS ${sorties})

install(FILES ${paquet}/${VYR_ID_APPLI}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${paquet}/${VYR_ID_APPLI}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES packaging/vyr-did.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${VYR_ID_APPLI}.svg)
install(FILES ${paquet}/VYR_DID.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The map is built into the program (a Qt resource); its licence note goes with the documentation.
install(FILES ${paquet}/copyright ${paquet}/changelog.gz resources/carte/LICENCE-carte.txt DESTINATION ${VYR_DOC})

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vyr-did)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${VYR_MAINTENEUR}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "logbook for hunters of the French abbeys award DID")
# CPack puts the summary first and indents the lines below it.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "VYR_DID is a logbook for radio amateurs hunting the French abbeys award DID"
    "(Diplome des Abbayes Francaises). Each QSO is typed field by field, each field"
    "checked as Enter is pressed, into one log file per station call sign. It shows"
    "the award progress, the lists that support a claim, the map of the departments"
    "contacted, a call sign search, the ADIF export, and the DX cluster and rules"
    "web pages.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from the binaries (both programs: the web windows' engine with them); what
# is loaded at run time and no binary names: the platform plugins, the engine's own helper
# process, Qt's French translation of the standard buttons, and Qt Charts, which only the charts'
# module of the statistics window names (the program loads that module when the window opens).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6webenginecore6-bin, qt6-translations-l10n, libqt6charts6")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
