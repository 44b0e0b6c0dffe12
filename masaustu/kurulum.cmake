# Belvan as a desktop program: `cmake --install` puts the program, its tool, the menu entry,
# the icons, the software centre's description and the ".belvan" file type in their
# standard places under the prefix; `cpack -G DEB` makes the Debian package of the same tree.

include(GNUInstallDirs)

set(BELVAN_KIMLIK app.belvan.Belvan)
# The release date of PROJECT_VERSION, for the software centre's list of releases.
set(BELVAN_SURUM_TARIHI 2026-12-14)

install(TARGETS belvan belvan-arac RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES masaustu/${BELVAN_KIMLIK}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(masaustu/${BELVAN_KIMLIK}.metainfo.xml.in ${CMAKE_CURRENT_BINARY_DIR}/${BELVAN_KIMLIK}.metainfo.xml
               @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${BELVAN_KIMLIK}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES masaustu/${BELVAN_KIMLIK}.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)

set(_simgeler ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
foreach(_n 16 24 32 48 64 128 512)
  install(FILES assets/marka/hicolor/${_n}x${_n}.png DESTINATION ${_simgeler}/${_n}x${_n}/apps
          RENAME ${BELVAN_KIMLIK}.png)
endforeach()
install(FILES assets/marka/belvan-ikon.png DESTINATION ${_simgeler}/256x256/apps RENAME ${BELVAN_KIMLIK}.png)
install(FILES assets/marka/belvan-ikon.svg DESTINATION ${_simgeler}/scalable/apps RENAME ${BELVAN_KIMLIK}.svg)

# The licences of the fonts compiled into the program.
install(FILES assets/fonts/INTER-LISANS.txt assets/fonts/GUST-FONT-LICENSE.txt assets/fonts/README-TeX-Gyre-Heros.txt
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/belvan)

# ---- the Debian package ----
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME belvan)
set(CPACK_PACKAGE_VENDOR "Belvan Yazılım")
set(CPACK_PACKAGE_CONTACT "Belvan Yazılım <${BELVAN_DESTEK_EPOSTA}>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://belvan.app)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "monthly shift schedules for workplaces")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Belvan builds and keeps the monthly shift schedules of workplaces: nursing homes,
factories, security services, hotels. It distributes a month so that the labour rules
hold and the load is fair, finds substitutes, keeps versions and backups, and writes a
timesheet workbook and PDF charts. Everything it shows is Turkish.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The libraries the two programs link come from dpkg-shlibdeps; Qt's Turkish texts for its
# own dialogs are welcome but not needed.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
include(CPack)

# The installed tree, its desktop files and the package, checked by their own validators.
add_test(NAME kurulum_denetimi COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/masaustu/kurulum-denetimi
                                       ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(kurulum_denetimi PROPERTIES LABELS masaustu)
