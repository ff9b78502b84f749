# Installation and the Debian package (CPack DEB):
#   cmake --build --preset release --target package   ->   build/wavelog_<version>_amd64.deb
# Installed, the programs keep settings per user and read their data from share/wavelog
# (src/settings/ProgramFolder.h); the build tree's wavelog.portable marker is never installed.
include(GNUInstallDirs)

set(WAVELOG_APP_ID "org.wavelog.Wavelog")
# The date of this version's release, for the changelog, the AppStream release and the manual pages.
set(WAVELOG_RELEASE_DATE "2026-12-15")
set(WAVELOG_RELEASE_DATE_RFC2822 "Tue, 15 Dec 2026 12:00:00 +0000")
set(WAVELOG_MAINTAINER "Wavelog developers <wavelog-dev@example.org>" CACHE STRING
    "Maintainer of the Debian package: name <address>")
set(WAVELOG_HOMEPAGE "https://example.org/wavelog" CACHE STRING "The project's web page")
set(WAVELOG_SCREENSHOT_URL "${WAVELOG_HOMEPAGE}/docs" CACHE STRING
    "Where the screenshots of docs/ are published, for the AppStream metainfo")

set(pkg ${PROJECT_SOURCE_DIR}/packaging)
set(gen ${PROJECT_BINARY_DIR}/packaging)
set(docdir ${CMAKE_INSTALL_DATADIR}/doc/wavelog)

# Programs. The PDF helper lies out of the PATH; wavelog-cli finds it from its own folder.
if(TARGET wavelog)
    install(TARGETS wavelog RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(TARGETS wavelog-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET wavelog-pdf)
    install(TARGETS wavelog-pdf RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/wavelog)
endif()

# Data the programs read.
install(FILES ${PROJECT_SOURCE_DIR}/data/lsclist.dat DESTINATION ${CMAKE_INSTALL_DATADIR}/wavelog)
# The made-up samples: the desktop program builds its demo district from them.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/samples/ DESTINATION ${CMAKE_INSTALL_DATADIR}/wavelog/samples)

# Desktop entry, icons, AppStream metainfo.
install(FILES ${pkg}/${WAVELOG_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${pkg}/icons/${WAVELOG_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${pkg}/icons/${WAVELOG_APP_ID}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
configure_file(${pkg}/${WAVELOG_APP_ID}.metainfo.xml.in ${gen}/${WAVELOG_APP_ID}.metainfo.xml @ONLY)
install(FILES ${gen}/${WAVELOG_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual pages and the Debian changelog, compressed as Debian keeps them (gzip -n: no time stamp
# in the file, so that two builds give the same bytes).
find_program(GZIP_PROGRAM gzip REQUIRED)
function(wavelog_gzipped template output)
    configure_file(${template} ${gen}/${output} @ONLY)
    add_custom_command(OUTPUT ${gen}/${output}.gz
        COMMAND ${GZIP_PROGRAM} -9nf -k ${gen}/${output}
        DEPENDS ${gen}/${output} VERBATIM)
    set(wavelog_gzipped_files ${wavelog_gzipped_files} ${gen}/${output}.gz PARENT_SCOPE)
endfunction()
set(wavelog_gzipped_files "")
wavelog_gzipped(${pkg}/man/wavelog.1.in wavelog.1)
wavelog_gzipped(${pkg}/man/wavelog-cli.1.in wavelog-cli.1)
wavelog_gzipped(${pkg}/changelog.in changelog)
add_custom_target(wavelog_packaging_files ALL DEPENDS ${wavelog_gzipped_files})
install(FILES ${gen}/wavelog.1.gz ${gen}/wavelog-cli.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

install(FILES ${pkg}/completion/wavelog-cli DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)

# Documents: the user guide with the screenshots it shows beside it.
file(GLOB screenshots ${PROJECT_SOURCE_DIR}/docs/*.png)
install(FILES ${PROJECT_SOURCE_DIR}/docs/user-guide.md ${screenshots} ${pkg}/copyright ${gen}/changelog.gz
        DESTINATION ${docdir})

# The package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wavelog)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "results database of a swimming district")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${WAVELOG_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${WAVELOG_HOMEPAGE}")
# CPack puts the summary above this, as the synopsis line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Wavelog keeps one swimming district's results: its clubs, registered
swimmers, meets, every swim, relay swims with their legs, and splits. It
imports meet results (SDIF files and meet-manager files) and the USS
registration lists, ties imported swimmers to stored ones, and turns the
history into rankings by age group, web pages, zone entry files, team
files, club pages and printed lists.
.
The package holds the desktop program wavelog (Qt 6) and the command-line
tool wavelog-cli, which runs every job from scripts.")
# Libraries by shlibdeps; besides them, what Qt loads at run time: the display platforms (xcb is
# in libqt6gui6, Wayland and the others in qt6-qpa-plugins), the SVG icon loader, and the CUPS
# print support plugin (in libqt6printsupport6, which shlibdeps finds).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
